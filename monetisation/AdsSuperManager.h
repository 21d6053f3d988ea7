#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "monetisation/ads/IAdsStrategy.h"

#include <memory>

// The advert facade. It lives on a copy of the template "CommonTools/AdsSuperManager" under
// the UI root, whose child "Mask" blocks input while an interstitial is on its way or showing.
// Once the player has bought anything no interstitial is shown; rewarded videos stay.
class AdsSuperManager final : public engine::Component {
public:
    static constexpr const char* templatePath = "CommonTools/AdsSuperManager";
    // Between the mask going up and the advert, and between the close and the mask coming down.
    static constexpr double showDelay = 0.08;
    static constexpr double hideDelay = 0.1;

    // Made on first use; never absent afterwards.
    static AdsSuperManager& instance();
    // When set nothing loads or plays; nothing in the game sets it.
    static inline bool IsCloseAds = false;

    // Once per process; later calls do nothing.
    void Init();
    void SetMaskInfo(bool states);
    bool isRemovedAds() const;
    bool InterAdIsLoad() const;
    // False once adverts are removed by a purchase, else whether an interstitial is ready.
    bool canShowAds() const;
    void LoadInterAd();
    // onWillShow is always called, at once and before any advert shows; onEndShow once the
    // advert has closed, failed to open or outlived the watchdog, or at once without one.
    void ShowInterAd(engine::Callback<> onWillShow, engine::Callback<> onEndShow);
    bool VideoAdIsLoadOk() const;
    void LoadVideoAD(engine::Callback<> callback);
    // Calls back once: true for a reward earned, false for a video closed early, failing to
    // show or not loaded.
    void PlayVideoAD(engine::Callback<bool> callBack);
    void ResetShowLastAdsTime() { lastShowAdsTime = -31; }
    bool FixForLoadingInster() const;
    void LoadVideoAddCallback(bool isOk);
    bool TimeAllow() const { return true; }
    bool InterstitialOnItsWay() const { return showing; }

    double lastShowAdsTime = 0;
    // When false the rewarded-video buttons stop updating.
    bool canVideo = true;

private:
    static AdsSuperManager& Create();
    engine::Routine ShowInterstitial(engine::Callback<> onEndShow);
    void OnInterstitialClosed() { interstitialClosed = true; }
    bool CloseCameOrOverdue() const;

    std::unique_ptr<IAdsStrategy> m_IAdsStrategy;
    engine::Ref<engine::Object> maskImage;
    bool showing = false;
    bool interstitialClosed = false;
    double closeDeadline = 0;
    static inline engine::Ref<AdsSuperManager> live;
    static inline bool isInit = false;
};
