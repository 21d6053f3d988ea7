#pragma once

#include "engine/callback/Callback.h"
#include "monetisation/ads/IAdsStrategy.h"

// The advert provider over the two network controllers: the first shows the adverts, the
// second is only started.
class GoogleAdsStrategy final : public IAdsStrategy {
public:
    // `owner` owns the callbacks the provider hands to the networks.
    explicit GoogleAdsStrategy(const engine::Entity* owner) : owner(owner) {}

    void Init() override;
    bool ForLoadingInster() override;
    bool InterAdIsLoad() override;
    void LoadInterAd() override;
    void ShowInterAd(engine::Callback<> onInsterClose) override;
    bool VideoAdIsLoadOk() override;
    void LoadVideoAD(engine::Callback<> callback) override;
    void LoadVideoAddCallback(bool) override {}
    void PlayVideoAD(engine::Callback<bool> callBack) override;
    bool BanLoad() const { return false; }
    void ToDestory();

    void OnInsterCloseEvent();

private:
    const engine::Entity* owner;
    engine::Callback<> onCloseInsterAds;
};
