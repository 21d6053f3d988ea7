#pragma once

#include "app/screens/GameAsset.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine

// A popup with a title, a text and either Yes and No (a query box) or Ok (a message box). It
// tells its opener the answer once, then shrinks away and closes its own screen entry.
class MessageBoxCtrl final : public engine::Component {
public:
    using AnswerCallback = engine::Callback<bool>;
    static constexpr int queryBox = 1;
    static constexpr int messageBox = 2;
    static constexpr float scaleSeconds = 0.3f;

    // Opens `boxType` showing Ok. With reSetContent the texts are replaced, otherwise the
    // template's own stay. A missing template opens nothing and never calls back.
    static void OpenMessageBox(const GameAsset& boxType, std::string_view title, std::string_view content,
                               AnswerCallback callback, bool reSetContent);
    // The same, showing Yes and No.
    static void OpenQueryBox(const GameAsset& boxType, std::string_view title, std::string_view content,
                             AnswerCallback callback, bool reSetContent);

    void SetContent(std::string_view title, std::string_view content);
    void ShowUIByType();
    void OnClickYes();
    void OnClickNo();
    void OnClickOk();
    // Shrinks the box and closes it 0.3 s later; asking again while it closes changes nothing.
    void CloseUI();

    AnswerCallback _callback;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Object> _objContent;
    std::optional<GameAsset> _boxType;
    int _type = queryBox;

protected:
    void Awake() override;
    void Start() override;

private:
    static void Open(const GameAsset& boxType, std::string title, std::string content,
                     AnswerCallback callback, bool reSetContent, int type);
    // The opener's settings, for a fresh box or for this one opened again while it shows or closes.
    void Configure(const GameAsset& boxType, int type, AnswerCallback callback);
    engine::Ref<engine::Button> BindButton(const char* name, void (MessageBoxCtrl::*handler)());
    void Answer(bool answer);
    void ScaleIn();
    void FinishClose(std::uint64_t ticket);

    // Counts the openings of this copy, so a delayed close asked for by an earlier one does nothing.
    std::uint64_t opening = 0;
    bool closing = false;
    bool shown = false;
};
