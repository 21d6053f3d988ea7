#pragma once

#include "app/startup/GameChannel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TextAsset;
}

// The configuration values left to the makers of a build (start-up flags, legal links, the
// support address), read from the text resource "Settings" so that none of them lives in code.
class AppSettings final {
public:
    static constexpr std::string_view ResourcePath = "Settings";

    // Delete every stored preference at start.
    bool ClearData = false;
    bool testGuide = false;
    // When set, the loading bar never finishes early for an advert.
    bool isCutAdsStartShow = true;
    GameChannel Channel = GameChannel::Amazon;
    std::string googleTermsUrl;
    std::string googlePrivacyUrl;
    std::string supportEmail;
    // The store pages of this application and of the one the quit dialog recommends.
    std::string appMarketUrl;
    std::string appQuitReconmentAppUrl;
    // Store pages of the more-games list, in icon order.
    std::vector<std::string> moreGamesUrls;
    // The store listing: a product id is this prefix and a suffix of the goods table.
    std::string storeProductPrefix;
    // The store's public key: a secret of the listing, handed to the store and never logged.
    std::string storePublicKey;
    // Product suffix to the price the shop shows.
    std::map<std::string, std::string, std::less<>> storePrices;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    // How long an interstitial handed to the network may stay without its close before the
    // game takes its screen back.
    double adCloseWatchdogSeconds = 10;

    // Reads the settings text of `file`. Missing members keep their defaults; members of the
    // wrong kind and unknown channel names do too, and unreadable text or text that is not an
    // object keeps them all, each with a warning that names the file and the key.
    static AppSettings Parse(std::string_view text, std::string_view file = "Settings.json");

    // The settings of the running engine's resources, read once per resource. Without the
    // resource the defaults hold, with an error log.
    static const AppSettings& Current();
};
