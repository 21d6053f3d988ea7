#include "app/startup/AppSettings.h"

#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/resources/TextAsset.h"

#include <array>
#include <optional>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

using engine::Json;

constexpr std::array<std::pair<std::string_view, GameChannel>, 3> channelNames = {{
    {"Amazon", GameChannel::Amazon},
    {"Google", GameChannel::Google},
    {"AppleStore", GameChannel::AppleStore},
}};

std::optional<GameChannel> ChannelNamed(std::string_view name) {
    for (const auto& [channelName, channel] : channelNames) {
        if (channelName == name) {
            return channel;
        }
    }
    return std::nullopt;
}

GameChannel ReadChannel(const Json::Value& root, GameChannel defaultValue) {
    const std::string name = Json::GetString(root, "Channel");
    if (name.empty()) {
        return defaultValue;
    }
    if (const auto channel = ChannelNamed(name)) {
        return *channel;
    }
    spdlog::warn("Settings: unknown Channel \"{}\"; using the default", name);
    return defaultValue;
}

std::string ReadLink(const Json::Value& section, std::string_view key) {
    std::string link = Json::GetString(section, key);
    if (!link.empty() && !engine::OsServices::IsOpenableLink(link)) {
        spdlog::warn("Settings: {} \"{}\" is not an https: link; it will not open", key, link);
    }
    return link;
}

} // namespace

AppSettings AppSettings::Parse(std::string_view text) {
    const Json::Value root = Json::Read(text);
    AppSettings settings;
    settings.ClearData = Json::GetBool(root, "ClearData", settings.ClearData);
    settings.testGuide = Json::GetBool(root, "testGuide", settings.testGuide);
    settings.isCutAdsStartShow = Json::GetBool(root, "isCutAdsStartShow", settings.isCutAdsStartShow);
    settings.Channel = ReadChannel(root, settings.Channel);
    const Json::Value& google = Json::GetObject(root, "Google");
    settings.googleTermsUrl = ReadLink(google, "termsUrl");
    settings.googlePrivacyUrl = ReadLink(google, "privacyUrl");
    settings.supportEmail = Json::GetString(root, "supportEmail");
    for (const Json::Value& link : Json::GetArray(root, "moreGames")) {
        settings.moreGamesUrls.push_back(Json::AsString(link));
        if (!settings.moreGamesUrls.back().empty() &&
            !engine::OsServices::IsOpenableLink(settings.moreGamesUrls.back())) {
            spdlog::warn("Settings: more-games link \"{}\" is not an https: link; it will not open",
                         settings.moreGamesUrls.back());
        }
    }
    return settings;
}

const AppSettings& AppSettings::Current() {
    // Keyed by the loaded resource, so a new engine (a test, a restart) reads its own file.
    static std::shared_ptr<const engine::TextAsset> readFrom;
    static AppSettings settings;
    static bool read = false;
    auto asset = engine::Engine::Current().GetResources().Load<engine::TextAsset>(ResourcePath);
    if (read && asset == readFrom) {
        return settings;
    }
    if (asset) {
        settings = Parse(asset->text);
    } else {
        spdlog::error("The settings resource \"{}\" is missing; using the built-in defaults", ResourcePath);
        settings = AppSettings();
    }
    readFrom = std::move(asset);
    read = true;
    return settings;
}
