#pragma once

#include "monetisation/ads/AnimEndNotice.h"

// The rest-ads panel: plays its animation, reports its end and goes.
class RestAdsUICtrl final : public AnimEndNotice {
public:
    static void ShowRestAdsUICtrl(engine::Callback<> callback);
};
