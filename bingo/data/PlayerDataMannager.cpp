/*
 * Holds the bingo settings, the state of the round in play, each level's jackpot and bonus pool,
 * the power-up stock and the pool that card numbers are drawn from. The jackpot and pool values
 * live in one JSON preference keyed by level, and their accessors work on the level now being
 * played, reading the record and writing it back whole. The power-up stock is served from a cache
 * that is checked against its saved text on each access. A won pool is first counted by WinPool
 * and paid out later by TakePoolWon, with two counters linking the steps.
 */
#include "bingo/data/PlayerDataMannager.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PlayerJsonCaches.h"
#include "app/data/PrefsKeys.h"
#include "app/data/RewardMark.h"
#include "app/data/TickText.h"
#include "app/util/CommonTools.h"
#include "bingo/data/Saturating.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace BingoTime {

namespace {

// Stands for an item type without a stock; its entry in the table is held at -1.
constexpr std::string_view nullToolKey = "NULL";
constexpr std::string_view jackpotField = "jackpot";
constexpr std::string_view poolField = "boundspool";
constexpr std::string_view diamondCountField = "diamoncount";
constexpr std::string_view firstDiamondField = "firstgetdiamontime";
// The zone's UTC offset in seconds when the first diamond was stored; a record without it is
// read in the current zone.
constexpr std::string_view firstDiamondOffsetField = "firstgetdiamontimeoffset";

struct ToolKey {
    ItemType type;
    std::string_view key;
};
// These strings are the field names in the saved stock, so renaming one cuts it off from the count
// already saved. None, Diamond and BingoEffect have no entry and therefore no stock.
constexpr std::array<ToolKey, 11> toolKeys{{{ItemType::Coin, "AddCoin"},
                                            {ItemType::Xp, "AddXp"},
                                            {ItemType::Box, "Box"},
                                            {ItemType::Bingo, "Bingo"},
                                            {ItemType::AddTime, "AddTime"},
                                            {ItemType::ZhuanShi, "ZhuanShi"},
                                            {ItemType::AutoSelect1, "AutoSelect1"},
                                            {ItemType::AutoSelect2, "AutoSelect2"},
                                            {ItemType::AutoSelect3, "AutoSelect3"},
                                            {ItemType::AutoSelect4, "AutoSelect4"},
                                            {ItemType::AddBall_1, "AddBall_1"}}};
constexpr int defaultStock = 2;

// Parses stored JSON that must be an object; unreadable text is logged and reads as none.
std::optional<engine::Json::Value> ParseStoredObject(std::string_view key, const std::string& text) {
    // Nothing stored yet is an ordinary case, so it returns without a log line.
    if (text.empty()) {
        return std::nullopt;
    }
    auto parsed =
        engine::Json::Parse(text, "Preference " + std::string(key), "the unreadable data is set aside");
    if (parsed && !parsed->is_object()) {
        spdlog::error("Preference {} holds {} where an object belongs; it is set aside", key,
                      engine::Json::Describe(*parsed));
        return std::nullopt;
    }
    return parsed;
}

std::string LevelKey(int level) {
    return std::to_string(level);
}

// The name this run remembers a level's first-diamond moment under.
std::string FirstDiamondMarkName(int level) {
    return std::string(PrefsKeys::gameDataBigJiangData.name) + "/" + LevelKey(level) + "/" +
           std::string(firstDiamondField);
}

} // namespace

int PlayerDataMannager::systemyCallNumberSpeedLevel() {
    return PrefsKeys::systemyCallNumberSpeedLevel.Get();
}

void PlayerDataMannager::systemyCallNumberSpeedLevel(int level) {
    PrefsKeys::systemyCallNumberSpeedLevel.Set(level);
}

// Levels 1 to 4 shorten the time from 6 to 3; any other stored level, 0 or 5 alike, gives 1, the
// shortest of all.
float PlayerDataMannager::callNumberSpeedToTime() {
    switch (systemyCallNumberSpeedLevel()) {
    case 1:
        return 6;
    case 2:
        return 5;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return 1;
    }
}

int PlayerDataMannager::vdioBingoIsAutoSelectNumber() {
    const std::string_view key = PrefsKeys::vdioBingoIsAutoSelectNumberKey.name;
    // Reads the raw integer so that a value other than 0 or 1 can be noticed, logged and treated
    // as off.
    const int stored = engine::Prefs::GetInt(key, 0);
    if (stored != 0 && stored != 1) {
        spdlog::warn("The stored auto-daub flag reads {}; auto-daub is off", stored);
        return 0;
    }
    return stored;
}

void PlayerDataMannager::vdioBingoIsAutoSelectNumber(int on) {
    // Only 1 switches auto-daub on; 2 or -1 is saved as off.
    PrefsKeys::vdioBingoIsAutoSelectNumberKey.Set(on == 1);
}

// Rounds of 6 and 4 cards have fixed slots, and other amounts use the slot one below their number,
// so 3 cards share slot 2 with 4 cards. An amount off the table is clamped and logged: 0 cards
// gives index -1, which becomes slot 0.
int PlayerDataMannager::GetCardUsedTime(int cardAmount) {
    if (cardAmount == 6) {
        return CardToCanUseTime[3];
    }
    if (cardAmount == 4) {
        return CardToCanUseTime[2];
    }
    const int index = std::clamp(cardAmount - 1, 0, static_cast<int>(CardToCanUseTime.size()) - 1);
    if (index != cardAmount - 1) {
        spdlog::warn("A bingo round of {} cards has no length of its own; it lasts {} s", cardAmount,
                     CardToCanUseTime[static_cast<std::size_t>(index)]);
    }
    return CardToCanUseTime[static_cast<std::size_t>(index)];
}

// A pool won but not yet paid out has to go through TakePoolWon first: clearing the two pool
// counters drops the win and leaves its coins in the stored pool.
void PlayerDataMannager::ResetOnGameStart() {
    CardCount = 2;
    TatalBetNumber = 0;
    gameState = GameState::Init;
    roundPause.Clear();
    UserIsGetBigJiangDiao = false;
    allCardGetBingoCount = 0;
    getAllBingoCount = 0;
    poolWonForNowBureau = 0;
    poolWonStillStored = 0;
}

// Each call draws anew, so a caller that wants a steady rate has to keep the result.
int PlayerDataMannager::bigJiangAddPerSecode() {
    return engine::Random::Default().Range(10, 200);
}

std::optional<engine::Json::Value> PlayerDataMannager::GetGameDataByGameLevel(int Level) {
    return PlayerGlobalData::GetLevelDataBylevel(Level);
}

std::optional<std::string> PlayerDataMannager::titlePath() {
    const auto entry = GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
    // The entry is const and cannot gain a missing field on lookup, so its presence is tested
    // before its type.
    if (!entry || !entry->contains("title") || !(*entry)["title"].is_string()) {
        return std::nullopt;
    }
    return (*entry)["title"].get<std::string>();
}

std::optional<std::string> PlayerDataMannager::backGroundPath() {
    const auto entry = GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
    if (!entry || !entry->contains("background") || !(*entry)["background"].is_string()) {
        return std::nullopt;
    }
    return (*entry)["background"].get<std::string>();
}

// Keeps the order of the level table; a level without an entry gives an empty list.
std::vector<int> PlayerDataMannager::yaZhuLevel() {
    std::vector<int> levels;
    const auto entry = GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
    if (!entry) {
        return levels;
    }
    for (const auto& level : engine::Json::GetArray(*entry, "yazhulevel")) {
        levels.push_back(engine::Json::AsInt(level));
    }
    return levels;
}

// Absent or unreadable data gives an empty object, so callers can search and extend the result
// without a check of their own.
engine::Json::Value PlayerDataMannager::ReadBigJiangTable() {
    const std::string text(engine::Prefs::GetString(PrefsKeys::gameDataBigJiangData.name));
    return ParseStoredObject(PrefsKeys::gameDataBigJiangData.name, text)
        .value_or(engine::Json::Value::object());
}

// A level's opening record: jackpot and pool come from the level table and no diamonds are
// collected. It carries no UTC offset, which is added when the first diamond's time is stored.
std::optional<engine::Json::Value> PlayerDataMannager::GetBigJiangDefleudData(int level) {
    const auto entry = GetGameDataByGameLevel(level);
    if (!entry) {
        return std::nullopt;
    }
    engine::Json::Value record = engine::Json::Value::object();
    record[jackpotField] = engine::Json::GetInt64(*entry, jackpotField);
    record[poolField] = engine::Json::GetInt64(*entry, poolField);
    record[diamondCountField] = 0;
    record[firstDiamondField] = "";
    return record;
}

// Reading can also write: the first request for a level stores its opening record. The result is a
// copy, so changes have to go through SetBigJingField. A level missing from the level table gives
// an empty object, and nothing is stored for it.
engine::Json::Value PlayerDataMannager::GetBigJingData(int level) {
    engine::Json::Value table = ReadBigJiangTable();
    const std::string key = LevelKey(level);
    const auto found = table.find(key);
    if (found != table.end() && found->is_object()) {
        return *found;
    }
    auto record = GetBigJiangDefleudData(level);
    if (!record) {
        spdlog::error("Bingo level {} has no entry in the level table; its jackpot and pool read as 0",
                      level);
        return engine::Json::Value::object();
    }
    table[key] = *record;
    PrefsKeys::gameDataBigJiangData.Set(table);
    return *record;
}

void PlayerDataMannager::SetBigJingField(std::string_view field, const engine::Json::Value& value) {
    const int level = PlayerGlobalData::gameNowPlayLevel;
    engine::Json::Value record = GetBigJingData(level);
    // An empty record means the level is unknown; the write is dropped so that no partial record
    // gets stored.
    if (record.empty()) {
        return;
    }
    record[field] = value;
    // The whole table is written back with one record replaced, which keeps the other levels'
    // values.
    engine::Json::Value table = ReadBigJiangTable();
    table[LevelKey(level)] = std::move(record);
    PrefsKeys::gameDataBigJiangData.Set(table);
}

std::int64_t PlayerDataMannager::DaJiangNumber() {
    return engine::Json::GetInt64(GetBigJingData(PlayerGlobalData::gameNowPlayLevel), jackpotField);
}

void PlayerDataMannager::DaJiangNumber(std::int64_t coins) {
    SetBigJingField(jackpotField, coins);
}

// The jackpot as the level table sets it, whatever the stored record has grown or shrunk to.
std::int64_t PlayerDataMannager::PlayerStartDajingNumber() {
    const auto entry = GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
    return entry ? engine::Json::GetInt64(*entry, jackpotField) : 0;
}

int PlayerDataMannager::playerGameDiamonCount() {
    return engine::Json::GetInt(GetBigJingData(PlayerGlobalData::gameNowPlayLevel), diamondCountField);
}

void PlayerDataMannager::playerGameDiamonCount(int count) {
    SetBigJingField(diamondCountField, count);
}

std::int64_t PlayerDataMannager::PlayerGameCoinForDiamon() {
    return engine::Json::GetInt64(GetBigJingData(PlayerGlobalData::gameNowPlayLevel), poolField);
}

void PlayerDataMannager::PlayerGameCoinForDiamon(std::int64_t coins) {
    SetBigJingField(poolField, coins);
}

std::int64_t PlayerDataMannager::PlayerStartGameCoinForDiamon() {
    const auto entry = GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel);
    return entry ? engine::Json::GetInt64(*entry, poolField) : 0;
}

// The pool the round is playing for: the stored amount less the part already won but still
// included in it.
std::int64_t PlayerDataMannager::PoolInPlay() {
    return SaturatingAdd(PlayerGameCoinForDiamon(), -poolWonStillStored);
}

// Moves the pool in play to the winnings and starts the next one at the level's opening amount
// without touching the stored value. With 1500 stored and an opening amount of 1000, the win is
// 1500 and 500 is marked as still stored, so PoolInPlay then reads 1000. The winnings must be
// added first, because PoolInPlay depends on the counter the second line replaces.
void PlayerDataMannager::WinPool() {
    poolWonForNowBureau = SaturatingAdd(poolWonForNowBureau, PoolInPlay());
    poolWonStillStored = SaturatingAdd(PlayerGameCoinForDiamon(), -PlayerStartGameCoinForDiamon());
}

// Settles the wins and returns them once; a second call gives 0 until the pool is won again.
// Continuing with 1500 stored and 500 marked, 1000 is stored and 1500 returned. The mark is
// negative when the pool stood below its opening amount, hence the test against zero and not for a
// positive value.
std::int64_t PlayerDataMannager::TakePoolWon() {
    if (poolWonStillStored != 0) {
        PlayerGameCoinForDiamon(PoolInPlay());
    }
    // Cleared only after the write above, which still needs it to work out the pool in play.
    poolWonStillStored = 0;
    return std::exchange(poolWonForNowBureau, 0);
}

std::optional<std::string> PlayerDataMannager::PlayerGetFirstGetGameDiamonTime() {
    const engine::Json::Value record = GetBigJingData(PlayerGlobalData::gameNowPlayLevel);
    const auto found = record.find(firstDiamondField);
    if (found == record.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

void PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(std::string_view ticks) {
    // The moment is one of the wall clock as it reads now, so its zone is now's.
    const TimeHelper::Reading now = TimeHelper::Read();
    // The time and its offset belong together: FirstDiamondMark reads the ticks as wall-clock time
    // in that zone.
    SetBigJingField(firstDiamondField, std::string(ticks));
    SetBigJingField(firstDiamondOffsetField, now.utcOffset.count());
    const std::string name = FirstDiamondMarkName(PlayerGlobalData::gameNowPlayLevel);
    // The remembered moment has to follow the stored one. When the new text holds no readable
    // time, the old mark is removed so that it cannot be matched with a different record.
    if (const auto parsed = TickText::Parse(ticks)) {
        RewardMark::Remember(name, RewardMark::At(*parsed, now), now);
    } else {
        RewardMark::Forget(name);
    }
}

// Takes the clock reading from the caller so that one calculation uses a single moment throughout.
// No stored time gives nothing, unreadable text gives the moment of the reading, and a record
// without an integer offset gives its ticks with the offset left open.
std::optional<RewardMark::Stored> PlayerDataMannager::FirstDiamondMark(const TimeHelper::Reading& now) {
    const engine::Json::Value record = GetBigJingData(PlayerGlobalData::gameNowPlayLevel);
    const auto found = record.find(firstDiamondField);
    if (found == record.end() || !found->is_string() || found->get<std::string>().empty()) {
        return std::nullopt;
    }
    const std::string text = found->get<std::string>();
    const auto ticks = TickText::Parse(text);
    if (!ticks) {
        spdlog::warn("The bonus pool's first-diamond time \"{}\" is unreadable; it counts as now", text);
        return RewardMark::At(TickText::FromMoment(now.local), now);
    }
    const auto offset = record.find(firstDiamondOffsetField);
    if (offset == record.end() || !offset->is_number_integer()) {
        return RewardMark::Stored{*ticks, std::nullopt};
    }
    return RewardMark::Stored{*ticks,
                              RewardMark::ValidOffset(firstDiamondOffsetField, offset->get<std::int64_t>())};
}

std::optional<std::int64_t> PlayerDataMannager::FirstDiamondTicks() {
    const auto mark = FirstDiamondMark(TimeHelper::Read());
    return mark ? std::optional(mark->ticks) : std::nullopt;
}

// The same reading serves the mark and the elapsed time. With two readings, an unreadable mark
// that counts as now would be measured against a slightly different now.
std::optional<TimeHelper::Ticks> PlayerDataMannager::FirstDiamondAge() {
    const TimeHelper::Reading now = TimeHelper::Read();
    const auto mark = FirstDiamondMark(now);
    if (!mark) {
        return std::nullopt;
    }
    return RewardMark::Elapsed(FirstDiamondMarkName(PlayerGlobalData::gameNowPlayLevel), *mark, now);
}

std::string PlayerDataMannager::ToolsTypeToKey(ItemType type) {
    for (const ToolKey& entry : toolKeys) {
        if (entry.type == type) {
            return std::string(entry.key);
        }
    }
    return std::string(nullToolKey);
}

// The key for types without a stock is not in the table either, so it comes back as None, like any
// unknown key.
ItemType PlayerDataMannager::ToolsKeyToType(std::string_view key) {
    for (const ToolKey& entry : toolKeys) {
        if (entry.key == key) {
            return entry.type;
        }
    }
    return ItemType::None;
}

engine::Json::Value PlayerDataMannager::DefaultToolsData() {
    engine::Json::Value table = engine::Json::Value::object();
    for (const ToolKey& entry : toolKeys) {
        table[entry.key] = defaultStock;
    }
    table[nullToolKey] = -1;
    return table;
}

// Absent or unreadable data starts the player with 2 of each power-up. In a table that does load,
// the entry for types without a stock is set to -1 again, whatever was saved there.
engine::Json::Value PlayerDataMannager::InitToolsData() {
    const std::string text = engine::Prefs::GetString(PrefsKeys::PlayerGameToolsDataKey.name);
    auto stored = ParseStoredObject(PrefsKeys::PlayerGameToolsDataKey.name, text);
    if (!stored) {
        return DefaultToolsData();
    }
    (*stored)[nullToolKey] = -1;
    return *stored;
}

// Parses again only when the saved text differs from the text the cache was built from, so a
// change made to the preference elsewhere is picked up. Changes not yet saved live in the cache
// alone and are lost in such a reload. The returned reference points into the current player's
// cache, so it should not be held across calls.
engine::Json::Value& PlayerDataMannager::ToolsData() {
    PlayerJsonCaches& caches = PlayerModel::Current().JsonCaches();
    std::string text = engine::Prefs::GetString(PrefsKeys::PlayerGameToolsDataKey.name);
    if (!caches.powerUpStock || caches.powerUpSource != text) {
        caches.powerUpStock = InitToolsData();
        caches.powerUpSource = std::move(text);
    }
    return *caches.powerUpStock;
}

const engine::Json::Value& PlayerDataMannager::allToolsData() {
    return ToolsData();
}

// A result of -1 means the type has no stock at all; a damaged negative count is reported as 0 so
// that it cannot be mistaken for that.
int PlayerDataMannager::GetToolsCount(ItemType type) {
    const std::string key = ToolsTypeToKey(type);
    if (key == nullToolKey) {
        return -1;
    }
    const int count = engine::Json::GetInt(ToolsData(), key);
    if (count < 0) {
        spdlog::warn("The stock of {} reads {}; it counts as 0", key, count);
        return 0;
    }
    return count;
}

void PlayerDataMannager::ChangeToolsCount(ItemType type, int count, bool isSave) {
    const int current = GetToolsCount(type);
    if (current == -1) {
        return;
    }
    // The sum saturates instead of overflowing and then stops at zero: a stock of 2 changed by -5
    // ends at 0.
    ToolsData()[ToolsTypeToKey(type)] = std::max(SaturatingAdd(current, count), 0);
    // Without isSave the new count stays in memory until a later SaveToolsData.
    if (isSave) {
        SaveToolsData();
    }
}

void PlayerDataMannager::SaveToolsData() {
    const engine::Json::Value table = ToolsData();
    PrefsKeys::PlayerGameToolsDataKey.Set(table);
    // Takes over the text just written as the cache's source; otherwise the next ToolsData call
    // would see a difference and parse the table again.
    PlayerModel::Current().JsonCaches().powerUpSource =
        engine::Prefs::GetString(PrefsKeys::PlayerGameToolsDataKey.name);
}

// Tells whether the reserved numbers lie within min to max, with max excluded. Looking at the
// first and last is enough only while the list is in ascending order. An absent or empty list
// gives false.
bool PlayerDataMannager::InSideCanUsed(int min, int max) {
    const auto& reserved = SpecailGuideUsedOnlyFirstUsed;
    return reserved && !reserved->empty() && reserved->front() >= min && reserved->back() < max;
}

// Draws up to count different numbers from min up to but not including max and takes them out of
// the shared pool, so later draws do not repeat them until the range runs short. With
// isfrehCanuseNuber the whole pool is emptied first, for the other ranges too.
std::vector<int> PlayerDataMannager::CreateNumbersForRange(int min, int max, int count,
                                                           bool isfrehCanuseNuber) {
    std::vector<int> result;
    if (isfrehCanuseNuber) {
        canUseNumbers.clear();
    }
    const auto candidatesOf = [min, max] {
        std::vector<int> candidates;
        std::ranges::copy_if(canUseNumbers, std::back_inserter(candidates),
                             [min, max](int n) { return min <= n && n < max; });
        return candidates;
    };
    const auto removeFromPool = [](int n) {
        if (const auto it = std::ranges::find(canUseNumbers, n); it != canUseNumbers.end()) {
            canUseNumbers.erase(it);
        }
    };
    std::vector<int> candidates = candidatesOf();
    // Uses up what is left of the range before refilling it. Asking for 5 from 1 to 15 with only 4
    // and 9 left takes those two, refills the range and draws three more. The mixed-sign
    // comparison also keeps a negative count from turning into a huge unsigned one.
    if (std::cmp_less(candidates.size(), count)) {
        for (int n : candidates) {
            result.push_back(n);
            removeFromPool(n);
        }
        for (int i = min; i < max; ++i) {
            // Outside the reserved case, a refill adds the numbers of the range that are not
            // banned.
            if (!InSideCanUsed(min, max)) {
                const auto& banned = SpecailGuideUsedGobalBanUsed;
                if (!banned || std::ranges::find(*banned, i) == banned->end()) {
                    canUseNumbers.push_back(i);
                }
                continue;
            }
            // While the reserved numbers lie in this range, only they enter the pool. Each one
            // moves to the ban list as it does, so later refills pass over it.
            auto& reserved = *SpecailGuideUsedOnlyFirstUsed;
            if (const auto it = std::ranges::find(reserved, i); it != reserved.end()) {
                canUseNumbers.push_back(i);
                reserved.erase(it);
                if (!SpecailGuideUsedGobalBanUsed) {
                    SpecailGuideUsedGobalBanUsed.emplace();
                }
                SpecailGuideUsedGobalBanUsed->push_back(i);
            }
        }
        std::ranges::sort(canUseNumbers);
        candidates = candidatesOf();
    }
    CommonTools::RandomConfuseList(candidates, 0);
    for (int n : candidates) {
        // If the range has fewer allowed numbers than count, the loop simply runs out and the
        // result is shorter, so callers have to check its size.
        if (std::cmp_greater_equal(result.size(), count)) {
            break;
        }
        // The refill puts leftovers already taken back into the pool, so they can turn up here a
        // second time. In the example above, 4 and 9 are skipped and stay in the pool for a later
        // draw.
        if (std::ranges::find(result, n) == result.end()) {
            result.push_back(n);
            removeFromPool(n);
        }
    }
    return result;
}

} // namespace BingoTime
