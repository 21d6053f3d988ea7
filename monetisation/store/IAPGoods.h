#pragma once

// Ids of the goods bought for real money.
struct IAPGoods final {
    static constexpr int specialRocket = 13;
    static constexpr int videoRocket = 16;
};
