#pragma once

#include "platform/StandInMode.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

// What the desktop stand-ins are told by the settings file: how they answer, how long the
// house adverts last, whether they fill, and the sandbox store's listing. Out-of-range values
// are refused with a warning and the default holds.
struct PlatformSettings final {
    struct Ads {
        bool fill = true;
        int fillFrames = 30;
        double interstitialSeconds = 3;
        double rewardedSeconds = 5;
    };
    struct Store {
        std::string productPrefix;
        // Product suffix to the price shown.
        std::map<std::string, std::string, std::less<>> listing;
        // Product suffixes the store never consumes (bought once, owned for good).
        std::set<std::string, std::less<>> keep;
    };

    static constexpr std::string_view ResourcePath = "Settings";
    static constexpr int maxFrames = 600;
    static constexpr double minSeconds = 0.5;
    static constexpr double maxSeconds = 60;

    StandInMode mode = StandInMode::Interactive;
    Ads ads;
    Store store;

    static PlatformSettings Parse(std::string_view text);
    // The settings of the running engine's resources; the defaults without them.
    static const PlatformSettings& Current();

    // The price listed for a full product id; empty when it is not listed.
    std::string PriceOf(std::string_view productId) const;
    bool IsKept(std::string_view productId) const;

private:
    std::string_view Suffix(std::string_view productId) const;
};
