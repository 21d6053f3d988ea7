#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class Object;
} // namespace engine

// A watch-a-video button a screen template carries: shown only while a rewarded video is
// loaded, asking for one now and then when none is, and paying 100 credits for each video
// watched to the end. A video closed early or failing to show pays nothing and the button
// goes back to watching for the next one.
class RewardVideoBtn final : public engine::Component {
public:
    static constexpr std::int64_t rewardCredits = 100;
    static constexpr double readyCheckSeconds = 2.0;
    static constexpr double loadRequestSeconds = 30.0;
    // After a request, the next comes no sooner than this much later.
    static constexpr double loadRequestBackOff = -30.0;
    // Past the request mark: a finished video asks for the next one on the next frame.
    static constexpr double loadRequestAfterVideo = 31.0;
    // From the network's reward report to the coins setting off and the top bar counting up.
    static constexpr double flightDelay = 0.7;
    static constexpr int flyingCoins = 5;
    static constexpr double flyingCoinDelay = 0.2;
    static constexpr float flyingCoinSeconds = 0.5f;
    static constexpr float countUpSeconds = 0.9f;

    // Set where the game is set up: what shows a credit already made, flying copies of `icon`
    // under `parent` into the lobby's top bar. Unset, or with no live bar, nothing is shown.
    static inline std::function<void(engine::Object& icon, engine::Object& parent, std::int64_t credits)>
        showRewardFlight;

    engine::Ref<engine::Button> WatchButton;
    double timer = readyCheckSeconds;
    double loadAdsTimer = loadRequestSeconds;
    bool pauseUpdateBtn = false;

    static void DescribeFields(engine::FieldList<RewardVideoBtn>& fields);

    void OnWatchClick();
    void SetBtnStates(bool enable);
    // Credits the reward at once; its flight into the top bar follows.
    void PushReward();

protected:
    void Awake() override;
    void Update() override;

private:
    static void CreditReward();
    void OnVideoEnded(bool rewarded);
    void ShowFlight();

    std::int64_t creditsToShow = 0;
};
