#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The advert facade. It lives on a copy of the template "CommonTools/AdsSuperManager" under
// the UI root, whose child "Mask" blocks input while an interstitial plays. Until the house
// advert network stands, no interstitial is ever loaded, so callers switch screens at once.
class AdsSuperManager final : public engine::Component {
public:
    static constexpr const char* templatePath = "CommonTools/AdsSuperManager";

    // Made on first use; never absent afterwards.
    static AdsSuperManager& instance();

    // Once per process; later calls do nothing.
    void Init();
    // False once adverts are removed by a purchase, else whether an interstitial is ready.
    bool canShowAds() const;
    // onWillShow is always called, at once and before any advert shows.
    void ShowInterAd(engine::Callback<> onWillShow, engine::Callback<> onEndShow);
    void ResetShowLastAdsTime() { lastShowAdsTime = -31; }

    double lastShowAdsTime = 0;

private:
    static AdsSuperManager& Create();

    bool interstitialLoaded = false;
    static inline engine::Ref<AdsSuperManager> live;
    static inline bool initialised = false;
};
