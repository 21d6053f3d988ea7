#pragma once

#include "app/startup/GameChannel.h"
#include "engine/json/Json.h"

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
    // Store pages of the more-games list, in icon order.
    std::vector<std::string> moreGamesUrls;

    // Reads the settings text. Missing members keep their defaults; members of the wrong kind
    // and unknown channel names do too, with a warning.
    static AppSettings Parse(std::string_view text);

    // The settings of the running engine's resources, read once per resource. Without the
    // resource the defaults hold, with an error log.
    static const AppSettings& Current();
};
