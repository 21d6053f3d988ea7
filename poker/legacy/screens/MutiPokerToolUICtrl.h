#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "poker/legacy/views/TipCopies.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
} // namespace engine
class MutliPukerGameMainUICtrl;

// The multi-hand screen's tool layer: home, the hand-count button, the title picture and the
// result tip at each hand.
class MutiPokerToolUICtrl final : public engine::Component {
public:
    static inline engine::Ref<MutiPokerToolUICtrl> instance;

    // The tip templates, one per hand-count group.
    std::vector<std::string> tipTemplates;

    static void DescribeFields(engine::FieldList<MutiPokerToolUICtrl>& fields);

    void ShowTips(engine::Vector2 pos, std::string_view tip, int index);
    void ClearnTipItemObj();
    void OnClickBackHome();
    void OnClickHandCount();
    int TipCount() const { return _allTempTipObject.Count(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitUI();
    void OnStart(int times);
    void OnEnd(int times);

    engine::Ref<engine::Button> _handLineCount;
    engine::Ref<engine::Text> _handLineCountText;
    engine::Ref<engine::Image> _typeTitleImage;
    engine::Ref<MutliPukerGameMainUICtrl> _mainGameUiCtrl;
    engine::Ref<engine::Object> _tipTemp;
    TipCopies _allTempTipObject;
};
