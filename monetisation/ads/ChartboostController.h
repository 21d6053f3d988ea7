#pragma once

#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"

#include <string_view>

// The second ad network, which lives in the application's activity: it is started, and its
// events come back through OnChartboostEventBack; none of its adverts is ever requested.
class ChartboostController final : public engine::SingleObject<ChartboostController> {
public:
    enum class ADEventCode {
        VideoLoadFiald = 0,
        VideoLoadSuccess = 1,
        VideoShowSuccess = 2,
        VideoShowFaild = 3,
        InterAdLoadFaild = 4,
        InterAdLoadSucess = 5,
        InterAdClose = 6,
    };
    static constexpr std::string_view replyMethod = "OnChartboostEventBack";

    void InitAds();
    bool cbInited();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardVideoAd(engine::Callback<bool> callback);
    void ShowVideoRewardAd(engine::Callback<bool> onShowBack);
    bool InterstitialAdIsLoad() const { return _interstitialAdIsLoad; }
    bool RewardVideoIsLoad() const { return _rewardVideoIsLoad; }

    // The activity's reply, the event code as decimal text; anything else is ignored.
    void OnChartboostEventBack(std::string_view type);

private:
    bool androidHandler = false;
    bool _interstitialAdIsLoad = false;
    bool _rewardVideoIsLoad = false;
    engine::Callback<bool> videoLoadCallBack;
    engine::Callback<bool> onVideoShowBack;
    engine::Callback<> onCloseIntersAd;
};
