#pragma once

#include "app/data/TimeHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine

// The lobby page's timed credit bonus: once the period has passed since the last collect the
// Collect button pays the bonus; until then a count-down shows the time left, refreshed about
// once a second. The state comes from the stored collect time, so it survives restarts.
class SpecailBouns final : public engine::Component {
public:
    static constexpr float flyTime = 1.0f;
    static constexpr double flyDelay = 0.1;
    static constexpr int flyCount = 5;
    static constexpr float flyScale = 0.3f;
    static constexpr float countUpSeconds = 1.0f;

    engine::Ref<engine::Button> m_SpecilBoundCollectButton;
    engine::Ref<engine::Text> m_SpicilBounsTime;
    engine::Ref<engine::Object> idleShow;
    double m_IntervarUpdate = 0;
    bool m_IsUpdateTime = true;
    engine::Ref<engine::Object> m_SpecilBoundText;

    void InitSpecilBounds();
    void OnClickCollectSpecilBoundsButtonCollectCoin();

    // Time since the last collect, in UTC and, for a collect of this run, on the steady clock;
    // negative while a clock set back reads before it. A missing or unreadable collect time is
    // stored as now.
    static TimeHelper::Ticks SinceLastCollect(const TimeHelper::Reading& now);
    // More than the period has passed since the last collect.
    static bool IsReady(const TimeHelper::Reading& now);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCredit();
};
