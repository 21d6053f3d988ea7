/*
 * Drives the adverts through a chain of callbacks from HouseAdNetwork. Init asks for consent
 * information, then for the consent form if required, and starts the network when adverts are
 * allowed; OnNetworkStarted sets inited and requests the first interstitial and the first rewarded
 * advert. From then on each kind goes through load, loaded and show, with one flag for a load
 * under way and one for an advert ready to show. An interstitial ends in adsCloseEvent, a rewarded
 * advert in the callback given to ShowRewardedAd.
 */
#include "monetisation/ads/AdmobController.h"

#include "engine/log/LogExcerpt.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace {

using Kind = HouseAdNetwork::Kind;

} // namespace

// The third parameter is ignored: the first loads always follow the network's start.
void AdmobController::Init(std::string idInters, std::string idVideo, bool, bool log) {
    interstitialAdUnitId = std::move(idInters);
    rewardedAdAdUnitId = std::move(idVideo);
    openLog = log;
    // The state is reset before the request is sent, so a reply arriving during the call is not
    // overwritten. While inited is false, both load methods return at once.
    inited = false;
    gatheringConsent = true;
    HouseAdNetwork::instance().RequestConsentInfoUpdate(
        HouseAdNetwork::Done::Bind(this, &AdmobController::OnConsentInfo));
}

void AdmobController::AfterConsent(engine::Callback<> then) {
    if (!gatheringConsent) {
        then.Invoke();
        return;
    }
    afterConsent.push_back(std::move(then));
}

void AdmobController::EndConsentGathering() {
    // Cleared before the waiting callbacks run, so one that calls AfterConsent again is run at
    // once instead of being queued.
    gatheringConsent = false;
    // The list is moved out first: it is left empty for a later gathering, and a callback that
    // adds to it cannot disturb this loop.
    for (const engine::Callback<>& then : std::exchange(afterConsent, {})) {
        then.Invoke();
    }
}

void AdmobController::OnConsentInfo(std::optional<HouseAdNetwork::Error> error) {
    if (error) {
        spdlog::warn("EU:{} Code: {}", engine::LogExcerpt(error->message), error->code);
        // Those waiting are released on failure too, or they would wait forever. The network is
        // not started on this path, so no advert loads.
        EndConsentGathering();
        return;
    }
    spdlog::info("EU: consentError ==null");
    HouseAdNetwork::instance().LoadAndShowConsentFormIfRequired(
        HouseAdNetwork::Done::Bind(this, &AdmobController::OnConsentForm));
}

void AdmobController::OnConsentForm(std::optional<HouseAdNetwork::Error> error) {
    if (error) {
        spdlog::warn("Consent gathering failed. ....{} Code:{}", engine::LogExcerpt(error->message),
                     error->code);
        EndConsentGathering();
        return;
    }
    spdlog::info("Consent gathering success....");
    // Waiting callbacks run before the network is started, whatever the player answered, so they
    // must not count on an advert being loaded.
    EndConsentGathering();
    // A form that ended without error may still hold a refusal, so the permission is asked for
    // separately.
    if (HouseAdNetwork::instance().CanRequestAds()) {
        HouseAdNetwork::instance().Initialize(
            engine::Callback<>::Bind(this, &AdmobController::OnNetworkStarted));
    }
}

void AdmobController::OnNetworkStarted() {
    spdlog::info("Admob Init Back....");
    // Must come before the two requests, which both return early while it is false.
    inited = true;
    RequestInterstitial();
    LoadRewardedAd();
}

bool AdmobController::currentIntersIsLoadOk() const {
    // Both sides must agree: the local flag drops as soon as the advert is shown or discarded, and
    // the network may no longer hold an advert that was loaded earlier.
    return interstitialAd && HouseAdNetwork::instance().IsLoaded(Kind::Interstitial);
}

void AdmobController::RequestInterstitial() {
    if (!inited || currentIntersIsLoadOk() || instersInLoading) {
        return;
    }
    // Set before Load, because a reply given within the call clears it; set afterwards, it would
    // stay true and block later requests.
    instersInLoading = true;
    spdlog::info("Loading the interstitial ad.");
    HouseAdNetwork::instance().Load(
        Kind::Interstitial, interstitialAdUnitId,
        HouseAdNetwork::Loaded::Bind(this, &AdmobController::OnInterstitialLoaded));
}

void AdmobController::OnInterstitialLoaded(bool ok, std::string response) {
    // Cleared on failure as well, so a later RequestInterstitial can try again; nothing here
    // retries by itself.
    instersInLoading = false;
    if (!ok) {
        spdlog::info("interstitial ad failed to load an ad with error : {}", engine::LogExcerpt(response));
        return;
    }
    spdlog::info("Interstitial ad loaded with response : {}", engine::LogExcerpt(response));
    interstitialAd = true;
}

void AdmobController::ShowInterstitialAd() {
    if (!currentIntersIsLoadOk()) {
        spdlog::error("Interstitial ad is not ready yet.");
        return;
    }
    spdlog::info("Showing interstitial ad.");
    // One load serves one showing, so the advert counts as used even if it then fails to open.
    interstitialAd = false;
    HouseAdNetwork::ShowEvents events;
    events.opened = engine::Callback<>::Bind(this, &AdmobController::OnInterstitialOpened);
    events.failedToOpen =
        engine::Callback<std::string>::Bind(this, &AdmobController::OnInterstitialFailedToOpen);
    events.closed = engine::Callback<>::Bind(this, &AdmobController::OnInterstitialClosed);
    HouseAdNetwork::instance().Show(Kind::Interstitial, std::move(events));
}

void AdmobController::OnInterstitialOpened() {
    spdlog::info("Interstitial ad full screen content opened.");
}

void AdmobController::OnInterstitialFailedToOpen(std::string error) {
    spdlog::warn("Interstitial ad failed to open full screen content with error : {}",
                 engine::LogExcerpt(error));
    // No close will come, so the failure ends the advert.
    adsCloseEvent.Invoke();
}

void AdmobController::OnInterstitialClosed() {
    spdlog::info("Interstitial ad full screen content closed.");
    adsCloseEvent.Invoke();
}

bool AdmobController::currentVidoAdIsLoadOk() const {
    return extraRewardedAd && HouseAdNetwork::instance().IsLoaded(Kind::Rewarded);
}

void AdmobController::LoadRewardedAd() {
    if (!inited || videoInLoading) {
        return;
    }
    videoInLoading = true;
    HouseAdNetwork::instance().Load(Kind::Rewarded, rewardedAdAdUnitId,
                                    HouseAdNetwork::Loaded::Bind(this, &AdmobController::OnRewardedLoaded));
}

void AdmobController::OnRewardedLoaded(bool ok, std::string response) {
    videoInLoading = false;
    if (!ok) {
        spdlog::info("rewardedAd ad failed to load an ad with error : {}", engine::LogExcerpt(response));
        return;
    }
    spdlog::info("rewardedAd ad loaded with response : {}", engine::LogExcerpt(response));
    extraRewardedAd = true;
}

void AdmobController::ShowRewardedAd(engine::Callback<bool> callBack) {
    // A request still waiting is answered with false first; otherwise its callback would be
    // overwritten below and never called.
    AnswerRewarded(false);
    if (!currentVidoAdIsLoadOk()) {
        callBack.Invoke(false);
        return;
    }
    // Stored before Show, so that events raised during the call find it.
    m_CurrentWatchVidoCallback = std::move(callBack);
    extraRewardedAd = false;
    HouseAdNetwork::ShowEvents events;
    events.rewarded = engine::Callback<>::Bind(this, &AdmobController::OnRewarded);
    events.closed = engine::Callback<>::Bind(this, &AdmobController::OnRewardedEnded);
    events.failedToOpen = engine::Callback<std::string>::Bind(this, &AdmobController::OnRewardedFailedToShow);
    HouseAdNetwork::instance().Show(Kind::Rewarded, std::move(events));
}

void AdmobController::OnRewarded() {
    spdlog::info("HandleRewardedAdRewarded event received for 1 reward");
    // The reward is answered at once, not at the close. In the order rewarded, closed, the caller
    // gets true and the later false meets an empty callback.
    AnswerRewarded(true);
}

// Closed before its end: the reward is forfeit. After the reward this answers nothing more.
void AdmobController::OnRewardedEnded() {
    AnswerRewarded(false);
}

void AdmobController::OnRewardedFailedToShow(std::string error) {
    spdlog::warn("rewardedAd failed to show: {}", engine::LogExcerpt(error));
    AnswerRewarded(false);
}

void AdmobController::AnswerRewarded(bool earned) {
    // Taken out before it is called, which limits each request to one answer and lets the callback
    // itself start another rewarded advert.
    std::exchange(m_CurrentWatchVidoCallback, {}).Invoke(earned);
}

void AdmobController::DestoryInster() {
    // An interstitial already on screen has dropped this flag, so its own close event still
    // reports the end. A loaded but unshown one is discarded and reported as closed.
    if (!interstitialAd) {
        return;
    }
    interstitialAd = false;
    adsCloseEvent.Invoke();
}
