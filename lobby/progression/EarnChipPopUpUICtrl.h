#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class Object;
} // namespace engine

// The earn button of the earn-credits popup: interactable while a rewarded video is ready,
// asking the advert facade for one now and then, and paying a small credit for every video
// watched to its reward.
class EarnChipPopUpUICtrl final : public engine::Component {
public:
    static constexpr double refreshSeconds = 2;
    static constexpr int loadCheckTicks = 25;
    static constexpr int rewardCents = 50;
    // From the network's reward report to the coins setting off and the top bar counting up.
    static constexpr double payDelay = 0.6;
    static constexpr float countUpSeconds = 0.9f;
    static constexpr int flyCount = 5;
    static constexpr double flyDelay = 0.2;
    static constexpr float flyTime = 0.5f;

    engine::Ref<engine::Button> m_EarnButton;
    // The coin that flies into the top bar; set by the template.
    engine::Ref<engine::Object> icon;
    // The popup's close button, set by the template.
    engine::Ref<engine::Button> closeButton;
    double timer = 2;
    int timeSec = 20;

    static void DescribeFields(engine::FieldList<EarnChipPopUpUICtrl>& fields);

    void UpdateEarnBtn();
    void OnClickEarnButton();
    void OnClickClose();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnVideoEnd(bool rewarded);
    void ShowPaid();
};
