#pragma once

#include <array>
#include <string_view>

// The ids of the goods bought for real money, and the product id suffix under which the store
// lists each (the store's product id is the listing's prefix followed by the suffix).
struct IAPGoods final {
    static constexpr int coins1 = 1;
    static constexpr int coins2 = 2;
    static constexpr int coins3 = 3;
    static constexpr int coins4 = 4;
    static constexpr int coins5 = 5;
    static constexpr int gems1 = 6;
    static constexpr int gems2 = 7;
    static constexpr int gems3 = 8;
    static constexpr int gems4 = 9;
    static constexpr int gems5 = 10;
    static constexpr int specialPowerX15 = 11;
    static constexpr int specialPowerX30 = 12;
    static constexpr int specialRocket = 13;
    static constexpr int videoPowerX15 = 14;
    static constexpr int videoPowerX30 = 15;
    static constexpr int videoRocket = 16;
    static constexpr int videoThreeBall = 17;
    static constexpr int becomeVIP = 18;

    static constexpr int first = coins1;
    static constexpr int last = becomeVIP;

    // In id order: suffixes[id - 1].
    static constexpr std::array<std::string_view, 18> suffixes{
        "1500kcoins",     "350kcoins", "200kcoins", "65kcoins",     "15k2coins",      "2500gems",
        "1100gems",       "300gems",   "120gems",   "30gems",       "special.x15",    "special.x30",
        "special.rocket", "video.x15", "video.x30", "video.rocket", "video.addballs", "vip"};

    static constexpr bool IsGoods(int id) { return id >= first && id <= last; }
};
