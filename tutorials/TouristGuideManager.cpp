/*
 * Keeps the progress of the numbered guides and opens a guide's screen when it is still due. All
 * reads and writes of a state go through Table, which loads the stored JSON on first use and holds
 * it in a static until ForgetTable. ToristGuide checks the state, checks that a template exists,
 * and then hands the opened screen's controller its asset, host and number.
 */
#include "tutorials/TouristGuideManager.h"

#include "app/guide/ITouristGuide.h"
#include "app/screens/UIManager.h"
#include "app/util/MiniJsonExtensions.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/resources/Template.h"
#include "engine/store/Prefs.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>
#include <string>

namespace {

constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
constexpr auto highest = std::numeric_limits<std::int32_t>::max();

// The state as a 32-bit integer, or none for a value that is no whole number.
std::optional<std::int32_t> StateOf(const std::string& key, const engine::Json::Value& value) {
    // A double holds each 32-bit integer exactly, so in-range values pass through unchanged.
    // Larger 64-bit values may be rounded here, but they stay far out of range and are clamped
    // anyway. A float counts when it has no fraction: 3.0 becomes 3, while 3.5 is dropped.
    double number = 0;
    if (value.is_number_integer() && value.is_number_unsigned()) {
        number = static_cast<double>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        number = static_cast<double>(value.get<std::int64_t>());
    } else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
               std::trunc(value.get<double>()) == value.get<double>()) {
        number = value.get<double>();
    } else {
        spdlog::warn("Tourist guide {} has the state {}, which is no whole number; it is dropped", key,
                     engine::Json::Describe(value));
        return std::nullopt;
    }
    // The range check has to come before the cast, because converting an out-of-range double to an
    // integer is undefined. For example, 3000000000 becomes 2147483647.
    if (number < lowest || number > highest) {
        spdlog::warn("Tourist guide {} has the state {}, beyond 32 bits; it is clamped", key,
                     engine::Json::Describe(value));
        return number < lowest ? lowest : highest;
    }
    return static_cast<std::int32_t>(number);
}

} // namespace

std::optional<engine::Json::Value> TouristGuideManager::_touritstGuideData;

engine::Json::Value TouristGuideManager::ReadTable(std::string_view text) {
    engine::Json::Value table = engine::Json::Value::object();
    // An empty text means that nothing is stored yet, so it gives an empty table without the
    // warning that unreadable text gets.
    if (text.empty()) {
        return table;
    }
    const std::optional<engine::Json::Value> parsed =
        MiniJsonExtensions::HashtableFromJson(text, _touritstGuideDataKey);
    if (!parsed) {
        spdlog::warn("{} is no JSON object; every tourist guide starts as not done", _touritstGuideDataKey);
        return table;
    }
    for (const auto& [key, value] : parsed->items()) {
        if (const std::optional<std::int32_t> state = StateOf(key, value)) {
            // Only 32-bit integers enter the table, which is what lets GetTouristGuideState read
            // an entry without checking its type.
            table[key] = *state;
        }
    }
    return table;
}

engine::Json::Value& TouristGuideManager::Table() {
    // The returned reference points into the static, so it must not be kept across a call to
    // ForgetTable.
    if (!_touritstGuideData) {
        _touritstGuideData = ReadTable(engine::Prefs::GetString(_touritstGuideDataKey));
    }
    return *_touritstGuideData;
}

void TouristGuideManager::ForgetTable() {
    _touritstGuideData.reset();
}

int TouristGuideManager::GetTouristGuideState(int index) {
    const engine::Json::Value& table = Table();
    // The index comparison ends the recursion: the inner call asks for 10000 itself, skips this
    // branch and goes straight to the lookup.
    if (index != jumpTouristGuideIndex && GetTouristGuideState(jumpTouristGuideIndex) == 1) {
        return 1;
    }
    const auto found = table.find(std::to_string(index));
    return found != table.end() ? found->get<std::int32_t>() : -1;
}

void TouristGuideManager::SetTouristGuideState(int index, int state) {
    engine::Json::Value& table = Table();
    table[std::to_string(index)] = state;
    // The whole table is written, not just the changed entry, so the other guides' states are kept
    // in the stored text.
    engine::Prefs::SetString(_touritstGuideDataKey, engine::Json::Write(table));
}

GameAsset TouristGuideManager::AssetOf(int index) {
    // Guide 3 gives the path "Prefabs/VideoPoker/TouristGuide/3".
    return GameAsset("touriGuide", std::string(_touristGuidePrefabsPath) + std::to_string(index));
}

void TouristGuideManager::ToristGuide(int index, ITouristGuide& host) {
    // Only state 1 counts as done; any other value, including the -1 of a guide without an entry,
    // lets the guide open.
    if (GetTouristGuideState(jumpTouristGuideIndex) == 1 || GetTouristGuideState(index) == 1) {
        return;
    }
    const GameAsset asset = AssetOf(index);
    if (!engine::Engine::Current().GetResources().Load<engine::Template>(asset.prefabName)) {
        // Not every number has a guide (the catalogue asks for one that was never made).
        spdlog::info("Tourist guide {} has no template; nothing opens", index);
        return;
    }
    // A host that is not also a Component gives null here, and the guide then opens with an empty
    // host reference.
    auto* hostComponent = dynamic_cast<engine::Component*>(&host);
    UIManager::instance().OpenUI(
        &asset, {},
        UIManager::OpenCallback::Closure(nullptr, [&asset, hostComponent, index](engine::Object* screen) {
            auto* guide = screen->GetComponent<TouristGuideUICtrl>();
            if (guide == nullptr) {
                spdlog::warn("Tourist guide {} has no guide controller; it closes again", index);
                UIManager::instance().Close(asset, true, false);
                return;
            }
            guide->myToutistUIAsset = asset;
            guide->touristGuideUI = engine::Ref<engine::Component>(hostComponent);
            guide->nowTouristGuideIndex = index;
        }));
}
