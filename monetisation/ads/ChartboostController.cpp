/*
 * Talks to the second ad network through named calls on the activity. InitAds hands over this
 * object's name and the reply method; later events come in as numbers in text form, and
 * OnChartboostEventBack turns them into loaded flags and callbacks. The load and show methods only
 * clear a flag and send the request, so their outcome is known only when an event arrives.
 */
#include "monetisation/ads/ChartboostController.h"

#include "engine/core/Object.h"
#include "platform/NativeLayer.h"

#include <array>
#include <charconv>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

// Indexed by event code and used only for the log, so the order must follow ADEventCode: code 5
// gives "InterAdLoadSucess".
constexpr std::array<const char*, 7> codeNames{"VideoLoadFiald", "VideoLoadSuccess", "VideoShowSuccess",
                                               "VideoShowFaild", "InterAdLoadFaild", "InterAdLoadSucess",
                                               "InterAdClose"};

} // namespace

void ChartboostController::InitAds() {
    NativeLayer::instance().InitChartBoost(Owner().Name(), replyMethod);
    androidHandler = true;
}

bool ChartboostController::cbInited() {
    // Before InitAds this is false without asking the activity.
    return androidHandler && NativeLayer::instance().CallActivity("cbInited");
}

void ChartboostController::LoadInterstitialAd() {
    // Cleared when a new load starts; only the load success event sets it again.
    _interstitialAdIsLoad = false;
    spdlog::warn("Chartboost LoadInterstitialAd!");
    NativeLayer::instance().CallActivity("RequestInterstitial");
}

void ChartboostController::ShowInterstitialAd() {
    _interstitialAdIsLoad = false;
    spdlog::warn("Chartboost ShowInterstitialAd!");
    NativeLayer::instance().CallActivity("ShowInterstitial");
}

void ChartboostController::LoadRewardVideoAd(engine::Callback<bool> callback) {
    // Stored before the request, so an event raised during the call reaches the new callback and
    // not the one of an earlier load.
    videoLoadCallBack = std::move(callback);
    _rewardVideoIsLoad = false;
    spdlog::warn("Chartboost LoadRewardVideoAd");
    NativeLayer::instance().CallActivity("RequestVideo");
}

void ChartboostController::ShowVideoRewardAd(engine::Callback<bool> onShowBack) {
    onVideoShowBack = std::move(onShowBack);
    _rewardVideoIsLoad = false;
    spdlog::warn("Chartboost ShowVideoRewardAd");
    NativeLayer::instance().CallActivity("ShowVideo");
}

void ChartboostController::OnChartboostEventBack(std::string_view type) {
    int code = -1;
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), code);
    // Both tests are needed: "" fails to parse, while "5x" parses as 5 but stops before the end of
    // the text. A leading space or plus sign is refused as well.
    if (error != std::errc() || end != type.data() + type.size()) {
        spdlog::warn("ChartboostEventBack: not a decimal code; ignored");
        return;
    }
    // A number outside the table, such as 12 or -1, must not index it; it is logged as unknown.
    spdlog::info("ChartboostEventBack: {}", code >= 0 && code < static_cast<int>(codeNames.size())
                                                ? codeNames[static_cast<std::size_t>(code)]
                                                : "unknown");
    // The cast is valid for every int, since the enum's underlying type is int; codes without an
    // enumerator end in the default branch and change nothing.
    switch (static_cast<ADEventCode>(code)) {
    case ADEventCode::VideoLoadFiald:
        _rewardVideoIsLoad = false;
        videoLoadCallBack.Invoke(false);
        break;
    case ADEventCode::VideoLoadSuccess:
        _rewardVideoIsLoad = true;
        videoLoadCallBack.Invoke(true);
        break;
    case ADEventCode::VideoShowSuccess:
        // Taken out before it is called, so a repeated success event cannot report the same
        // showing twice.
        std::exchange(onVideoShowBack, {}).Invoke(true);
        break;
    case ADEventCode::VideoShowFaild:
        onVideoShowBack.Invoke(false);
        break;
    case ADEventCode::InterAdLoadFaild:
        _interstitialAdIsLoad = false;
        break;
    case ADEventCode::InterAdLoadSucess:
        _interstitialAdIsLoad = true;
        break;
    case ADEventCode::InterAdClose:
        onCloseIntersAd.Invoke();
        break;
    default:
        break;
    }
}
