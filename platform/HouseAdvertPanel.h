#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
} // namespace engine

// A house advert on screen: its art, what kind it is, the seconds left, and the close button,
// which the network offers when the advert allows it. The close goes to the network.
class HouseAdvertPanel final : public engine::Component {
public:
    void Show(bool rewarded);
    void OnClose();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Object> close;
    bool isRewarded = false;
    double shownAt = 0;
};
