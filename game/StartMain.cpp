/*
 * Carries the game from scene load to a usable lobby. Awake copies the settings into the fields,
 * and Start publishes them, starts the services and launches the StartGame routine. That routine
 * counts the run, puts up the loading screen and opens the lobby half a second later. The end of
 * loading, or accepted terms when no loading screen opened, arrives at OnLoadinBack, whose own
 * routine finishes the lobby and closes the loading screen.
 */
#include "game/StartMain.h"

#include "app/data/PlayerGlobalData.h"
#include "app/guide/GuideManager.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/LoadUICtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/AppConst.h"
#include "app/startup/AppSettings.h"
#include "engine/host/Engine.h"
#include "engine/store/Prefs.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/WelcomeUICtrl.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/SDKManager.h"

#include <limits>

#include <spdlog/spdlog.h>

namespace {

// The desktop's loading bar runs for one second.
constexpr float loadingSeconds = 1.0f;

} // namespace

void StartMain::Awake() {
    const AppSettings& settings = AppSettings::Current();
    ClearData = settings.ClearData;
    testGuide = settings.testGuide;
    isCutAdsStartShow = settings.isCutAdsStartShow;
    Channel = settings.Channel;
    GivePlayerTheStoreLinks();
}

void StartMain::GivePlayerTheStoreLinks() {
    const AppSettings& settings = AppSettings::Current();
    PlayerGlobalData::appMarketUrl = settings.appMarketUrl;
    PlayerGlobalData::appQuitReconmentAppUrl = settings.appQuitReconmentAppUrl;
}

void StartMain::Start() {
    if (ClearData) {
        // Emptying comes before the services start and before StartGame reads the play count, so
        // neither works from the old values.
        engine::Prefs::DeleteAll();
        // An emptied store has a fresh player.
        GivePlayerTheStoreLinks();
    }
    AppConst::Channel = Channel;
    AppConst::TestGuide = testGuide;
    // Subtracting the transformed origin cancels the object's position and leaves the world size
    // of one local unit: at (10, 10) with scale 2 and no rotation, (12, 12) - (10, 10) gives (2,
    // 2).
    const engine::Vector2 unit = Owner().TransformPoint({1, 1}) - Owner().TransformPoint({0, 0});
    PlayerGlobalData::localToWorldRate = {unit.x, unit.y, 1};
    AdsSuperManager::instance().Init();
    InitGameMust();
    StartRoutine(StartGame());
}

void StartMain::InitGameMust() {
    GuideManager::instance().Init();
    SDKManager::instance();
}

bool StartMain::LoadWithAdsCheck() const {
    // With isCutAdsStartShow set, the adverts service is not asked at all.
    return !isCutAdsStartShow && AdsSuperManager::instance().canShowAds();
}

engine::Routine StartMain::StartGame() {
    // The count holds at its largest value rather than overflow.
    const int runs = PlayerGlobalData::playTimes();
    PlayerGlobalData::playTimes(runs < std::numeric_limits<int>::max() ? runs + 1 : runs);
    // The callbacks can outlive this component, so they hold a reference that reads as empty once
    // it is gone.
    const engine::Ref<StartMain> self(this);
    LoadUICtrl::ShowLoading(
        loadingSeconds, [self] { return self && self->LoadWithAdsCheck(); },
        engine::Callback<>::Bind(this, &StartMain::OnLoadinBack));
    if (GetScene().FindComponent<LoadUICtrl>() == nullptr) {
        // The terms gate still stands between a first run and the game.
        spdlog::error(
            "The loading screen did not open; start-up goes on without it once the terms are accepted");
        WelcomeUICtrl::Show(engine::Callback<bool>::Closure(this, [self](bool accepted) {
            if (accepted && self) {
                self->OnLoadinBack();
            }
        }));
    }
    co_await engine::WaitForSeconds(0.5);
    GameTypeMannager::instance().OpenDating(false, {});
    co_await engine::WaitOneFrame();
}

void StartMain::OnLoadinBack() {
    StartRoutine(DoStartLoadingEnd());
}

engine::Routine StartMain::DoStartLoadingEnd() {
    co_await engine::WaitForSeconds(1);
    // OpenDating is called half a second into StartGame, so the one-second wait above outlasts it
    // even when OnLoadinBack comes at once. Without a lobby its start actions are skipped, but the
    // loading screen still closes.
    if (auto* lobby = GetScene().FindComponent<VideoPokerDating>()) {
        lobby->LoadingFinish();
    }
    UIManager::instance().Close(UIType::LoadingUI, true, false);
}
