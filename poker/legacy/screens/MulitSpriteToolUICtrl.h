#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "poker/legacy/views/TipCopies.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Object;
}
class MulitSpritePukerGameMianUICtrl;

// The multi-strike screen's tool layer: home, the level tips, each level's multiplier and result on
// the right, its pays on the left, the round's end tip and the light that marks a climb.
class MulitSpriteToolUICtrl final : public engine::Component {
public:
    static inline engine::Ref<MulitSpriteToolUICtrl> instance;

    // The template of the round's end tip ("Tips/TipPrefabas" stands for it in the layout).
    std::string tipTemplate;

    static void DescribeFields(engine::FieldList<MulitSpriteToolUICtrl>& fields);

    void ShowTips(engine::Vector2 pos, std::string_view tip);
    void ShowRightTip(engine::Vector2 startPos, int index, std::string_view tip);
    // `cout` is the level's quarter pay and `total` what the level adds to the round, in cents.
    void ShowLeftTipText(int index, std::int64_t cout, std::int64_t total);
    void ShowLightEffect(engine::Vector2 pos);
    void OnClickBackHome();
    void OnPukerStartSpin(int times);
    void OnPukerInNextLevel(int level);
    int TipCount() const { return _allTempTipObject.Count(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RestRightTexts();
    void HideLight();
    // The level's right tip settles into its place.
    void SettleRightTip(int index);

    engine::Ref<MulitSpritePukerGameMianUICtrl> _gameMain;
    engine::Ref<engine::Object> _tipPrefab;
    engine::Ref<engine::Object> _tipTemp;
    engine::Ref<engine::Object> _levelTips;
    engine::Ref<engine::Object> _rightTipText;
    engine::Ref<engine::Object> _leftTipText;
    engine::Ref<engine::Object> _lightEffect;
    TipCopies _allTempTipObject;
};
