/*
 * Drives the lobby page from its first frame to its start actions. Two conditions must meet before
 * those run: the page has passed its first frame, and loading is over or was not needed. Whichever
 * is met second triggers DoStartThing, and a latch there lets the actions run once per page.
 * Update separately watches for the back key.
 */
#include "lobby/VideoPokerDating.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "app/screens/BackKeyManager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/core/Object.h"
#include "lobby/QuitUICtrl.h"
#include "lobby/VideoTopBarCtr.h"
#include "monetisation/ads/AdmobController.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"

#include <chrono>
#include <utility>

void VideoPokerDating::Awake() {
    instance = engine::Ref<VideoPokerDating>(this);
    // Written only when absent or empty, so later visits keep the first time, from which the rate
    // prompt measures its hours.
    const auto installed = PlayerGlobalData::playerInstallAppTime();
    if (!installed || installed->empty()) {
        PlayerGlobalData::playerInstallAppTime(TickText::Format(TickText::Now()));
    }
}

void VideoPokerDating::Start() {
    SoundManager::instance().PlayBackGround(SoundType::VP_Background);
    if (auto* bar = Owner().GetComponentInChildren<VideoTopBarCtr>()) {
        bar->ShowDating();
    }
    CheckShowLoading();
}

void VideoPokerDating::Update() {
    if (BackKeyManager::ScreenKeyDown()) {
        QuitUICtrl::OpenUI();
    }
}

void VideoPokerDating::CheckShowLoading() {
    // On the first page of a run startThingDue stays false until LoadingFinish sets it. Later
    // pages find the flag already lowered and are due at once, though they still wait out the
    // frame.
    if (!isShowLoadUI) {
        startThingDue = true;
    }
    isShowLoadUI = false;
    StartRoutine(AwaitPageStarted());
}

engine::Routine VideoPokerDating::AwaitPageStarted() {
    // Every component of the page has had its first-frame step by the next frame, so the
    // catalogue's tutorial start is registered before the start actions fire.
    co_await engine::WaitOneFrame();
    pageStarted = true;
    if (startThingDue) {
        DoStartThing();
    }
}

void VideoPokerDating::LoadingFinish() {
    // Loading ended before the page's first frame was over: the request is only noted, and
    // AwaitPageStarted picks it up.
    if (!pageStarted) {
        startThingDue = true;
        return;
    }
    DoStartThing();
}

void VideoPokerDating::DoStartThing() {
    // The exchange sets the latch and reads its old value in one step, so a second call returns
    // before it does anything.
    if (std::exchange(startThingDone, true)) {
        return;
    }
    // The tutorial's offer would open under the advert consent form; it follows the answer.
    AdmobController::instance().AfterConsent(
        engine::Callback<>::Bind(this, &VideoPokerDating::StartTutorials));
    CheckAndOpenGameRate();
    StoreInAppPurchManager::instance().Init();
}

void VideoPokerDating::StartTutorials() {
    onFishLoading.Raise();
}

bool VideoPokerDating::ShouldOpenGameRate() {
    if (PlayerGlobalData::gameRateState() != 0) {
        return false;
    }
    if (PlayerGlobalData::PlayerNowPlayThisGameTimes() < rateMinDeals) {
        return false;
    }
    // The ratio makes the count fractional hours: 90 minutes give 1.5. An install 23.5 hours ago
    // is refused, while exactly 24 hours and exactly 200 deals pass.
    const std::chrono::duration<double, std::ratio<3600>> sinceInstall =
        PlayerGlobalData::playerInstallTimeForNow();
    return sinceInstall.count() >= rateMinHours;
}

void VideoPokerDating::CheckAndOpenGameRate() {
    if (ShouldOpenGameRate()) {
        UIManager::instance().OpenUI(UIType::GameRateUI2);
    }
}

void VideoPokerDating::AddNotificOnlyFunc(bool /*fromClickBonus*/) {}

void VideoPokerDating::SetLinesNotific(int /*currTime*/) {}

// Empty when the stored ticks do not parse, so callers must handle having no last collect.
std::optional<TimeHelper::Moment> VideoPokerDating::GetLastTime() {
    const auto ticks = TickText::Parse(PlayerGlobalData::PlayerLastGetCoinsRewardTime());
    if (!ticks) {
        return std::nullopt;
    }
    return TickText::ToMoment(*ticks);
}

void VideoPokerDating::OpenQuit() {
    UIManager::instance().OpenUI(UIType::QuitUI);
}
