/*
 * Runs a rewarded-video button on two timers: one checks whether a video is loaded and shows or
 * hides the button, the other asks for a load. A click pauses both until the ad manager reports
 * back; the report pays any reward, resumes the timers and makes the next load request due.
 * Payment is immediate, while the coin flight is scheduled for later and takes its sum from
 * creditsToShow.
 */
#include "monetisation/ads/RewardVideoBtn.h"

#include "app/data/PlayerGlobalData.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "monetisation/AdsSuperManager.h"

#include <spdlog/spdlog.h>

#include <utility>

void RewardVideoBtn::DescribeFields(engine::FieldList<RewardVideoBtn>& fields) {
    fields.Field("WatchButton", &RewardVideoBtn::WatchButton);
}

void RewardVideoBtn::Awake() {
    if (engine::Button* button = WatchButton.Get()) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, &RewardVideoBtn::OnWatchClick));
    } else {
        spdlog::error("{}: the rewarded-video button has no WatchButton", Owner().Path());
    }
    if (!AdsSuperManager::instance().canVideo) {
        pauseUpdateBtn = true;
    }
    SetBtnStates(false);
}

void RewardVideoBtn::Update() {
    if (pauseUpdateBtn) {
        return;
    }
    const double step = engine::Engine::Current().GetClock().DeltaTime();
    AdsSuperManager& ads = AdsSuperManager::instance();
    timer += step;
    if (timer >= readyCheckSeconds - engine::timeTolerance) {
        SetBtnStates(ads.VideoAdIsLoadOk());
        timer = 0;
    }
    loadAdsTimer += step;
    // The timer also runs on while a video is loaded, so a request can go out as soon as none is
    // left. After a request it restarts at -30 and needs 60 seconds to reach the mark of 30,
    // unless a finished video sets it to 31 first.
    if (loadAdsTimer >= loadRequestSeconds - engine::timeTolerance && !ads.VideoAdIsLoadOk()) {
        ads.LoadVideoAD({});
        loadAdsTimer = loadRequestBackOff;
    }
}

void RewardVideoBtn::SetBtnStates(bool enable) {
    if (engine::Button* button = WatchButton.Get()) {
        button->interactable = enable;
        button->Owner().SetActive(enable);
    }
}

void RewardVideoBtn::OnWatchClick() {
    pauseUpdateBtn = true;
    SetBtnStates(false);
    // Owned by no screen: a reward reported once the lobby has gone is still paid.
    AdsSuperManager::instance().PlayVideoAD(
        engine::Callback<bool>::Closure(nullptr, [button = engine::Ref<RewardVideoBtn>(this)](bool rewarded) {
            // The reference is empty once the button is gone; the credits are then paid without a
            // flight.
            if (RewardVideoBtn* live = button.Get()) {
                live->OnVideoEnded(rewarded);
            } else if (rewarded) {
                CreditReward();
            }
        }));
}

void RewardVideoBtn::OnVideoEnded(bool rewarded) {
    if (rewarded) {
        PushReward();
    } else {
        // Nothing earned; the button looks for the next video from the next frame.
        timer = readyCheckSeconds;
    }
    pauseUpdateBtn = false;
    loadAdsTimer = loadRequestAfterVideo;
}

void RewardVideoBtn::PushReward() {
    // Credited at once, so a screen closed meanwhile loses nothing; only the flight waits.
    CreditReward();
    creditsToShow += rewardCredits;
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &RewardVideoBtn::ShowFlight),
                                      flightDelay);
}

void RewardVideoBtn::CreditReward() {
    PlayerGlobalData::AddPlayerDollarCount(rewardCredits);
}

void RewardVideoBtn::ShowFlight() {
    // The sum is taken before the checks below, so credits whose flight cannot be shown do not
    // turn up in a later one. They were already paid in PushReward.
    const std::int64_t credits = std::exchange(creditsToShow, 0);
    engine::Button* button = WatchButton.Get();
    engine::Object* icon = button != nullptr ? button->Owner().Find("Icon") : nullptr;
    if (icon == nullptr || !showRewardFlight) {
        return;
    }
    // The button itself is hidden until the next video is ready, so the coins fly beside it.
    engine::Object* parent = button->Owner().Parent();
    showRewardFlight(*icon, parent != nullptr ? *parent : button->Owner(), credits);
}
