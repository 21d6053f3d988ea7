#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

// The name input: a text field that accepts 1 to 16 characters, counted in code points. It
// stores nothing; the opener gets the accepted name once, just before the input closes. Ok is
// non-interactable while the name is empty or the too-long tip shows, so Ok never fails silently.
class PlayerInputNameUICtrl final : public engine::Component {
public:
    using NameCallback = engine::Callback<std::string>;

    static constexpr float scaleSeconds = 0.3f;
    static constexpr std::string_view tooLongTip = "Name is too long.Up to 16 characters";

    static void InputName(NameCallback onChangeName);
    // The typed text without its control characters; malformed bytes read as U+FFFD.
    static std::string CleanName(std::string_view typed);
    // Whether a cleaned name may be accepted: 1 to nameMaxLenth code points.
    bool IsAcceptable(std::string_view name) const;

    NameCallback _onChangeName;
    int nameMaxLenth = 16;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::InputField> _inputContent;
    engine::Ref<engine::Button> _sureButton;
    engine::Ref<engine::Text> _tipText;

    void OnValueChanged(std::string content);
    void OnEndEdit(std::string content);
    void OnClickSure();
    void CloseUI();

protected:
    void Start() override;

private:
    bool IsTooLong(std::string_view name) const;
    void ShowTooLong(bool tooLong);
    void UpdateOk();
    void OnClickClose();
    void CloseSelf();

    bool closing = false;
    bool nameEmpty = true;
    bool tooLongShown = false;
};
