#pragma once

#include "monetisation/ads/AnimEndNotice.h"

// The hint popup: plays its animation, tells its opener just before and at the end, and goes.
class GapHintUI final : public AnimEndNotice {
public:
    static void ShowRestAdsUICtrl(engine::Callback<> onWillOverShow, engine::Callback<> onOverShow);
};
