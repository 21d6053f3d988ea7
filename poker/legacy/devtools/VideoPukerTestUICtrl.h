#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine
class VideoPukerRewardManarger;

// A developer's hand-entry panel beside an older poker screen: five codes typed on a keypad are
// evaluated with the screen's rules, showing the win in cents and the hand's row name.
class VideoPukerTestUICtrl final : public engine::Component {
public:
    static inline engine::Ref<VideoPukerTestUICtrl> instance;
    static constexpr size_t SlotCount = 5;
    static constexpr size_t SlotDigits = 3;

    // Keeps the screen's rules object without owning it: the panel never outlives the screen's rules.
    static void RegiseterReward(const std::shared_ptr<VideoPukerRewardManarger>& rewarder);

    int InputIndex() const { return _nowInputPukerIndex; }
    void OnKey(const std::string& label);
    void ToggleContent();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveArrow();
    void Evaluate();
    void OnKeyObject(engine::Object* key);

    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Text> _winText;
    engine::Ref<engine::Text> _timesText;
    engine::Ref<engine::Text> _betText;
    engine::Ref<engine::Text> _winType;
    engine::Ref<engine::Object> _pukerArrow;
    std::vector<engine::Ref<engine::Text>> _pukers;
    std::weak_ptr<VideoPukerRewardManarger> _rewarder;
    int _nowInputPukerIndex = 0;
};
