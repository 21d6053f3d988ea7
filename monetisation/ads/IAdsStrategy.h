/*
 * Sets the contract for an advert provider: interstitials report their close, rewarded adverts
 * report whether the reward was earned.
 */
#pragma once

#include "engine/callback/Callback.h"

// An advert provider behind the advert facade.
class IAdsStrategy {
public:
    // Declared because the deleted copy constructor suppresses the implicit default one.
    IAdsStrategy() = default;
    IAdsStrategy(const IAdsStrategy&) = delete;
    IAdsStrategy& operator=(const IAdsStrategy&) = delete;
    // Virtual, so a provider can be deleted through this interface.
    virtual ~IAdsStrategy() = default;

    virtual void Init() = 0;
    virtual bool ForLoadingInster() = 0;
    virtual bool InterAdIsLoad() = 0;
    virtual void LoadInterAd() = 0;
    virtual void ShowInterAd(engine::Callback<> onInsterClose) = 0;
    virtual bool VideoAdIsLoadOk() = 0;
    virtual void LoadVideoAD(engine::Callback<> callback) = 0;
    virtual void LoadVideoAddCallback(bool isOk) = 0;
    virtual void PlayVideoAD(engine::Callback<bool> callBack) = 0;
};
