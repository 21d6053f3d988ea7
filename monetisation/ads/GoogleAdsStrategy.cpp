/*
 * Implements the advert provider by passing each request to AdmobController. Init starts both
 * networks and connects the interstitial's close event to OnInsterCloseEvent, which calls the
 * callback left by ShowInterAd. Rewarded results bypass this class and go straight to the caller.
 */
#include "monetisation/ads/GoogleAdsStrategy.h"

#include "app/startup/AppSettings.h"
#include "monetisation/ads/AdmobController.h"
#include "monetisation/ads/ChartboostController.h"

#include <utility>

void GoogleAdsStrategy::Init() {
    ChartboostController::instance().InitAds();
    const AppSettings& settings = AppSettings::Current();
    AdmobController& admob = AdmobController::instance();
    admob.Init(settings.interstitialAdUnitId, settings.rewardedAdUnitId, true, true);
    // The closure captures this object and is tied to the owner, so the provider must live as long
    // as the owner's callbacks can run.
    admob.adsCloseEvent = engine::Callback<>::Closure(owner, [this] { OnInsterCloseEvent(); });
}

bool GoogleAdsStrategy::ForLoadingInster() {
    return AdmobController::instance().currentIntersIsLoadOk();
}

bool GoogleAdsStrategy::InterAdIsLoad() {
    return AdmobController::instance().currentIntersIsLoadOk();
}

void GoogleAdsStrategy::LoadInterAd() {
    AdmobController::instance().RequestInterstitial();
}

void GoogleAdsStrategy::ShowInterAd(engine::Callback<> onInsterClose) {
    onCloseInsterAds = std::move(onInsterClose);
    if (InterAdIsLoad()) {
        AdmobController::instance().ShowInterstitialAd();
    } else {
        // With nothing loaded no close event would come, so the callback runs at once and the
        // caller can carry on.
        std::exchange(onCloseInsterAds, {}).Invoke();
    }
}

void GoogleAdsStrategy::OnInsterCloseEvent() {
    // Emptied before the call, so the callback may show another interstitial and store a new
    // callback.
    std::exchange(onCloseInsterAds, {}).Invoke();
}

bool GoogleAdsStrategy::VideoAdIsLoadOk() {
    return AdmobController::instance().currentVidoAdIsLoadOk();
}

void GoogleAdsStrategy::LoadVideoAD(engine::Callback<> callback) {
    AdmobController::instance().LoadRewardedAd();
    // This reports only that the request was made; whether an advert is ready is told by
    // VideoAdIsLoadOk.
    callback.Invoke();
}

// The result goes to the caller the moment the network reports it: a reward held back here
// would be lost with a screen closed meanwhile. The callers time their own coins and count-up.
void GoogleAdsStrategy::PlayVideoAD(engine::Callback<bool> callBack) {
    AdmobController::instance().ShowRewardedAd(std::move(callBack));
}

void GoogleAdsStrategy::ToDestory() {
    // Discarding a loaded interstitial raises the close event, so a callback still held here is
    // called too.
    AdmobController::instance().DestoryInster();
}
