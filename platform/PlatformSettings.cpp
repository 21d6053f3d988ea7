#include "platform/PlatformSettings.h"

#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/resources/TextAsset.h"

#include <spdlog/spdlog.h>

namespace {

using engine::Json;

// A missing mode means interactive without a warning; an unknown one is reported, cut to 32
// characters, and means interactive too.
StandInMode ReadMode(const Json::Value& sandbox) {
    const std::string mode = Json::GetString(sandbox, "mode", "interactive");
    if (mode == "scripted") {
        return StandInMode::Scripted;
    }
    if (mode != "interactive") {
        spdlog::warn("Settings: sandbox.mode \"{}\" is neither interactive nor scripted; interactive holds",
                     mode.substr(0, 32));
    }
    return StandInMode::Interactive;
}

double ReadSeconds(const Json::Value& section, std::string_view key, double defaultValue) {
    const double seconds = Json::GetDouble(section, key, defaultValue);
    // Written as a negated range check so that NaN, which fails every comparison, is refused as
    // well.
    if (!(seconds >= PlatformSettings::minSeconds && seconds <= PlatformSettings::maxSeconds)) {
        spdlog::warn("Settings: sandbox.ads.{} must lie in {} to {} s; {} holds", key,
                     PlatformSettings::minSeconds, PlatformSettings::maxSeconds, defaultValue);
        return defaultValue;
    }
    return seconds;
}

int ReadFrames(const Json::Value& section, std::string_view key, int defaultValue) {
    const int frames = Json::GetInt(section, key, defaultValue);
    if (frames < 1 || frames > PlatformSettings::maxFrames) {
        spdlog::warn("Settings: sandbox.ads.{} must lie in 1 to {} frames; {} holds", key,
                     PlatformSettings::maxFrames, defaultValue);
        return defaultValue;
    }
    return frames;
}

// Listing and keep hold product suffixes, not full ids, and are looked up through Suffix.
PlatformSettings::Store ReadStore(const Json::Value& store) {
    PlatformSettings::Store read;
    read.productPrefix = Json::GetString(store, "productPrefix");
    const Json::Value& listing = Json::GetObject(store, "listing");
    for (auto it = listing.begin(); it != listing.end(); ++it) {
        read.listing.emplace(it.key(), Json::AsString(it.value()));
    }
    for (const Json::Value& kept : Json::GetArray(store, "keep")) {
        read.keep.insert(Json::AsString(kept));
    }
    return read;
}

} // namespace

PlatformSettings PlatformSettings::Parse(std::string_view text) {
    const Json::Value root = Json::Read(text, "Platform settings " + std::string(ResourcePath));
    PlatformSettings settings;
    const Json::Value& sandbox = Json::GetObject(root, "sandbox");
    settings.mode = ReadMode(sandbox);
    const Json::Value& ads = Json::GetObject(sandbox, "ads");
    // The current member value serves as the default, so the defaults are stated only in the Ads
    // struct.
    settings.ads.fill = Json::GetBool(ads, "fill", settings.ads.fill);
    settings.ads.fillFrames = ReadFrames(ads, "fillFrames", settings.ads.fillFrames);
    settings.ads.interstitialSeconds =
        ReadSeconds(ads, "interstitialSeconds", settings.ads.interstitialSeconds);
    settings.ads.rewardedSeconds = ReadSeconds(ads, "rewardedSeconds", settings.ads.rewardedSeconds);
    settings.store = ReadStore(Json::GetObject(root, "store"));
    return settings;
}

const PlatformSettings& PlatformSettings::Current() {
    // Keyed by the loaded resource, so a new engine (a test, a restart) reads its own file.
    static std::shared_ptr<const engine::TextAsset> readFrom;
    static PlatformSettings settings;
    // Tells a first call from an earlier load that found no asset, since readFrom is null in both
    // cases.
    static bool read = false;
    if (!engine::Engine::HasCurrent()) {
        static const PlatformSettings defaults;
        return defaults;
    }
    auto asset = engine::Engine::Current().GetResources().Load<engine::TextAsset>(ResourcePath);
    // Holding the old asset in readFrom keeps it alive, so a new asset cannot appear at the same
    // address and pass for the old one.
    if (read && asset == readFrom) {
        return settings;
    }
    // Overwrites the one shared object: references returned by earlier calls see the new values.
    settings = asset ? Parse(asset->text) : PlatformSettings();
    readFrom = std::move(asset);
    read = true;
    return settings;
}

// With the prefix "shop." the id "shop.gems" gives "gems". An id without the prefix, or an empty
// prefix setting, gives an empty suffix. The result points into productId and must not outlive it.
std::string_view PlatformSettings::Suffix(std::string_view productId) const {
    if (store.productPrefix.empty() || !productId.starts_with(store.productPrefix)) {
        return {};
    }
    return productId.substr(store.productPrefix.size());
}

std::string PlatformSettings::PriceOf(std::string_view productId) const {
    const auto it = store.listing.find(Suffix(productId));
    return it != store.listing.end() ? it->second : std::string();
}

bool PlatformSettings::IsKept(std::string_view productId) const {
    return store.keep.contains(Suffix(productId));
}
