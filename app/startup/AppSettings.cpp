/*
 * Turns the JSON settings resource into an AppSettings value and keeps the result for later calls.
 * Current loads the resource and calls Parse only when the loaded asset has changed; Parse starts
 * from a default-constructed AppSettings and replaces members one by one through a SettingsReader.
 * Bad values cost only themselves: each is reported with its key and falls back, while the rest of
 * the file still counts. Only text that cannot be parsed, or whose root is not an object, gives up
 * the whole file.
 */
#include "app/startup/AppSettings.h"

#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/LogExcerpt.h"
#include "engine/os/OsServices.h"
#include "engine/resources/TextAsset.h"

#include <algorithm>
#include <array>
#include <optional>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

using engine::Json;
using engine::LogExcerpt;

// The accepted spellings of the "Channel" setting. A new channel needs a row here, the right array
// size and a mention in ReadChannel's warning.
constexpr std::array<std::pair<std::string_view, GameChannel>, 3> channelNames = {{
    {"Amazon", GameChannel::Amazon},
    {"Google", GameChannel::Google},
    {"AppleStore", GameChannel::AppleStore},
}};

// The match is exact, including case: "Google" is found, "google" is not.
std::optional<GameChannel> ChannelNamed(std::string_view name) {
    for (const auto& [channelName, channel] : channelNames) {
        if (channelName == name) {
            return channel;
        }
    }
    return std::nullopt;
}

// A member as a maker finds it in the file: "Google.termsUrl".
std::string KeyName(std::string_view section, std::string_view key) {
    return section.empty() ? std::string(key) : std::string(section) + "." + std::string(key);
}

// Reads the members of one settings file, naming the file and the key in every warning, so a
// maker can tell what to mend. A missing member keeps its default quietly.
class SettingsReader final {
public:
    // Keeps a view of the file name, not a copy, so the name has to outlive the reader. In Parse
    // it is the caller's argument, which lasts for the whole call.
    explicit SettingsReader(std::string_view file) : file(file) {}

    // The parsed text when it is an object; else an empty one, with a warning.
    Json::Value Root(std::string_view text) const {
        auto parsed = Json::Parse(text, fmt::format("Settings file {}", file), "using the built-in defaults");
        if (!parsed) {
            return Json::Value::object();
        }
        Json::Value root = std::move(*parsed);
        if (!root.is_object()) {
            spdlog::warn("Settings file {} holds {} {} instead of an object; using the built-in defaults",
                         file, Article(root), root.type_name());
            // An empty object lets the rest of Parse run unchanged: each lookup finds nothing and
            // leaves its default.
            return Json::Value::object();
        }
        return root;
    }

    bool Bool(const Json::Value& object, std::string_view key, bool defaultValue) const {
        const Json::Value* member = Member(object, key, Json::Value::value_t::boolean, "true or false");
        return member != nullptr ? member->get<bool>() : defaultValue;
    }

    // `section` names the object that holds the member, when it is not the root.
    std::string Text(const Json::Value& object, std::string_view key, std::string_view section = {}) const {
        const Json::Value* member = Member(object, key, Json::Value::value_t::string, "a text", section);
        // Missing, null, of the wrong kind and "" all come back as empty text, so callers cannot
        // tell them apart.
        return member != nullptr ? member->get<std::string>() : std::string();
    }

    // Returns a reference into the given object, or to a static empty object that outlives the
    // call. Either way the caller can go on reading members without a null check, as long as the
    // parsed root still exists.
    const Json::Value& Object(const Json::Value& object, std::string_view key) const {
        static const Json::Value empty = Json::Value::object();
        const Json::Value* member = Member(object, key, Json::Value::value_t::object, "an object");
        return member != nullptr ? *member : empty;
    }

    const Json::Value& Array(const Json::Value& object, std::string_view key) const {
        static const Json::Value empty = Json::Value::array();
        const Json::Value* member = Member(object, key, Json::Value::value_t::array, "a list");
        return member != nullptr ? *member : empty;
    }

    void Warn(std::string_view key, std::string_view problem) const {
        spdlog::warn("Settings file {}: {} {}", file, key, problem);
    }

private:
    static const char* Article(const Json::Value& value) {
        return value.is_array() || value.is_object() ? "an" : "a";
    }

    // The lookup behind Bool, Text, Object and Array. It gives null both for an absent member and
    // for one of the wrong kind, but warns only about the latter, so callers simply use their
    // default on null.
    const Json::Value* Member(const Json::Value& object, std::string_view key, Json::Value::value_t kind,
                              const char* wanted, std::string_view section = {}) const {
        const auto found = object.find(key);
        // An explicit null in the file counts as not set and brings no warning.
        if (found == object.end() || found->is_null()) {
            return nullptr;
        }
        // Kinds are compared exactly, without conversion: for a boolean setting, 1 or "true" is
        // refused with a warning.
        if (found->type() != kind) {
            Warn(KeyName(section, key), fmt::format("is {} {}, not {}; using the default", Article(*found),
                                                    found->type_name(), wanted));
            return nullptr;
        }
        return &*found;
    }

    std::string_view file;
};

GameChannel ReadChannel(const SettingsReader& reader, const Json::Value& root, GameChannel defaultValue) {
    const std::string name = reader.Text(root, "Channel");
    // Covers an absent channel and one that is not a text, which Text has already reported, so no
    // second warning follows.
    if (name.empty()) {
        return defaultValue;
    }
    if (const auto channel = ChannelNamed(name)) {
        return *channel;
    }
    reader.Warn("Channel",
                "\"" + LogExcerpt(name) + "\" is not Amazon, Google or AppleStore; using the default");
    return defaultValue;
}

std::string ReadLink(const SettingsReader& reader, const Json::Value& object, std::string_view key,
                     std::string_view section = {}) {
    std::string link = reader.Text(object, key, section);
    // The check only adds a warning for the maker; the link is stored as written. An empty link
    // means it is not set and is passed over.
    if (!link.empty() && !engine::OsServices::IsOpenableLink(link)) {
        reader.Warn(KeyName(section, key),
                    "\"" + LogExcerpt(link) + "\" is not an https: link; it will not open");
    }
    return link;
}

// Letters, digits and dots: a prefix that cannot change what a product id means to the store.
bool IsProductPrefix(std::string_view prefix) {
    return std::all_of(prefix.begin(), prefix.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'; });
}

void ReadStore(const SettingsReader& reader, const Json::Value& root, AppSettings& settings) {
    const Json::Value& store = reader.Object(root, "store");
    settings.storeProductPrefix = reader.Text(store, "productPrefix", "store");
    // An empty prefix passes, since all_of is true for an empty range, so a store section without
    // a prefix brings no warning.
    if (!IsProductPrefix(settings.storeProductPrefix)) {
        reader.Warn("store.productPrefix", "may hold only lower-case letters, digits and dots; none is used");
        settings.storeProductPrefix.clear();
    }
    settings.storePublicKey = reader.Text(store, "publicKey", "store");
    const Json::Value& listing = reader.Object(store, "listing");
    for (auto it = listing.begin(); it != listing.end(); ++it) {
        // Prices are checked one by one, so a wrong entry drops only itself and the others are
        // kept under their listing keys.
        if (it.value().is_string()) {
            settings.storePrices.emplace(it.key(), it.value().get<std::string>());
        } else {
            reader.Warn("store.listing." + LogExcerpt(it.key()), "is not a text; the price is not shown");
        }
    }
}

} // namespace

AppSettings AppSettings::Parse(std::string_view text, std::string_view file) {
    const SettingsReader reader(file);
    // Has to stay alive to the end of the function: google, moreGames and ads below are references
    // that may point into it.
    const Json::Value root = reader.Root(text);
    AppSettings settings;
    // The member's present value is passed as the fallback, so the defaults are set in one place,
    // the AppSettings type.
    settings.ClearData = reader.Bool(root, "ClearData", settings.ClearData);
    settings.testGuide = reader.Bool(root, "testGuide", settings.testGuide);
    settings.isCutAdsStartShow = reader.Bool(root, "isCutAdsStartShow", settings.isCutAdsStartShow);
    settings.Channel = ReadChannel(reader, root, settings.Channel);
    const Json::Value& google = reader.Object(root, "Google");
    settings.googleTermsUrl = ReadLink(reader, google, "termsUrl", "Google");
    settings.googlePrivacyUrl = ReadLink(reader, google, "privacyUrl", "Google");
    settings.supportEmail = reader.Text(root, "supportEmail");
    settings.appMarketUrl = ReadLink(reader, root, "appMarketUrl");
    settings.appQuitReconmentAppUrl = ReadLink(reader, root, "appQuitReconmentAppUrl");
    const Json::Value& moreGames = reader.Array(root, "moreGames");
    for (std::size_t i = 0; i < moreGames.size(); ++i) {
        const std::string key = "moreGames[" + std::to_string(i) + "]";
        if (!moreGames[i].is_string()) {
            reader.Warn(key, "is not a text; that icon opens nothing");
            // An empty text holds the place, because a link belongs to an icon by its position. A
            // list of a link, the number 5 and another link gives three entries with the middle
            // one empty; skipping it would move the last link to the second icon.
            settings.moreGamesUrls.emplace_back();
            continue;
        }
        settings.moreGamesUrls.push_back(moreGames[i].get<std::string>());
        if (!settings.moreGamesUrls.back().empty() &&
            !engine::OsServices::IsOpenableLink(settings.moreGamesUrls.back())) {
            reader.Warn(key, "\"" + LogExcerpt(settings.moreGamesUrls.back()) +
                                 "\" is not an https: link; it will not open");
        }
    }
    ReadStore(reader, root, settings);
    const Json::Value& ads = reader.Object(root, "ads");
    settings.interstitialAdUnitId = reader.Text(ads, "interstitialUnitId", "ads");
    settings.rewardedAdUnitId = reader.Text(ads, "rewardedUnitId", "ads");
    // Looked up directly instead of through Member, so a present value goes through one conversion
    // and one range test, and a failure of either gives the same warning. The bounds are included:
    // 1 and 300 are accepted, 0.5 and 301 keep the default.
    if (const auto found = ads.find("closeWatchdogSeconds"); found != ads.end()) {
        const auto seconds = Json::TryAs<double>(*found);
        if (seconds && *seconds >= 1 && *seconds <= 300) {
            settings.adCloseWatchdogSeconds = *seconds;
        } else {
            reader.Warn("ads.closeWatchdogSeconds",
                        "must be a number of 1 to 300 seconds; using the default");
        }
    }
    return settings;
}

// Asks the resources for the settings file on every call, but parses only on the first call or
// when a different asset comes back. The returned reference is to one static object that a later
// call may overwrite, so copy a value that has to survive a change of engine. The statics are
// updated without a lock.
const AppSettings& AppSettings::Current() {
    // Keyed by the loaded resource, so a new engine (a test, a restart) reads its own file.
    static std::shared_ptr<const engine::TextAsset> readFrom;
    static AppSettings settings;
    // Needed because a missing resource gives a null asset, which equals the initial readFrom.
    // Without the flag the first call would return early and never log the error; with it, the
    // error is logged once and not on every call.
    static bool read = false;
    auto& resources = engine::Engine::Current().GetResources();
    auto asset = resources.Load<engine::TextAsset>(ResourcePath);
    // Compares the pointers, not the text. Since readFrom keeps the old asset alive, a new one
    // cannot turn up at the same address and be mistaken for it.
    if (read && asset == readFrom) {
        return settings;
    }
    if (asset) {
        const auto file = resources.Index().Resolve(ResourcePath, engine::ResourceKind::Text);
        // The resolved file name is used only to word the warnings; if it cannot be resolved, the
        // resource path stands in for it.
        settings = Parse(asset->text, file ? file->string() : std::string(ResourcePath));
    } else {
        spdlog::error("The settings resource \"{}\" is missing; using the built-in defaults", ResourcePath);
        // Resets to the defaults, so values read earlier from another asset do not linger.
        settings = AppSettings();
    }
    readFrom = std::move(asset);
    read = true;
    return settings;
}
