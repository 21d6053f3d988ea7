/*
 * Plans the list of numbers for a round so that the cards reach about a target count of lines.
 * Each card becomes a shape that separates key numbers from the rest. A candidate list starts with
 * a few keys and the numbers that go with them, then fills up with numbers that are a key on no
 * card. Plan plays each candidate against the shapes, retries a limited number of times, and
 * shuffles the result. The diamond's number is placed last, because that shuffle would move it.
 */
#include "bingo/video/VdioBingoPlanner.h"

#include "app/data/PlayerGlobalData.h"
#include "app/util/CommonTools.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/BingoCountManager.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <spdlog/spdlog.h>
#include <utility>

namespace BingoTime {

namespace {

// Before this many paid bingo rounds a video round plans one line per card.
constexpr int firstPlannedRounds = 2;
// The developer estimate plans one line per card for this many rounds.
constexpr int firstEstimatedRounds = 4;
// The fill after the keys takes 14 to 16 of the no-key numbers when they are few.
constexpr int fewNoKeysMin = 14;
constexpr int fewNoKeysMax = 16;

// Linear search, adequate for the short lists used here.
bool Holds(const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
}

// Rounds halves to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. It does so
// without depending on the floating-point rounding mode.
float RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float rest = value - below;
    if (rest != 0.5f) {
        return rest < 0.5f ? below : below + 1;
    }
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

// Uniform in [0, 1), the one end left out.
float UnitBelowOne() {
    // A float holds every integer up to 2^24 exactly, so the largest result is (2^24 - 1) / 2^24,
    // still below 1. More steps could round up to 1.
    constexpr std::uint64_t steps = std::uint64_t{1} << 24;
    return static_cast<float>(engine::Random::Default().Below(steps)) / static_cast<float>(steps);
}

} // namespace

// Early rounds aim for one line per card, with a negative card count taken as 0. Later rounds get
// their target from BingoCountManager.
int VdioBingoPlanner::GetBingoCount_Mode2(int carCount) {
    if (PlayerGlobalData::playerNowPlayTime() < firstPlannedRounds) {
        return std::max(carCount, 0);
    }
    const int target = BingoCountManager::GetBingoCount(carCount);
    spdlog::info("->>>>bingo count ：{} Total Play :{} Rewaed Set: {}", target,
                 BingoCountManager::playTotalCardCount(), BingoCountManager::playRewardCardCount());
    return target;
}

// Accepts a list that reaches or exceeds the target, then brings the diamond's number forward.
// That swap or replacement comes after the check, so a replaced number can alter the line count
// that was accepted.
std::vector<int> VdioBingoPlanner::GetBingoNumber(const VdioBingoPlanInput& input, int bingoCount) {
    std::vector<int> numbers =
        Plan(input.cards, bingoCount, [bingoCount](int bingos) { return IsAccepted(bingos, bingoCount); });
    CreateDiamonNumber(numbers, GetdiamonNumber(input));
    return numbers;
}

// This form demands exactly the target count and places no diamond.
std::vector<int> VdioBingoPlanner::GetBingoNumber(const std::vector<std::vector<int>>& panels,
                                                  int bingoCount) {
    return Plan(panels, bingoCount, [bingoCount](int bingos) { return bingos == bingoCount; });
}

// Builds the shapes, key maps and pooled number lists that all tries of one plan share. A card of
// the wrong size is logged and skipped, so it affects neither the pools nor the line count.
VdioBingoPlanner::Models VdioBingoPlanner::BuildModels(const std::vector<std::vector<int>>& cards) {
    Models models;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].size() != static_cast<std::size_t>(cardSide * cardSide)) {
            spdlog::error("Card {} holds {} numbers, not {}; the plan leaves it out", i + 1, cards[i].size(),
                          cardSide * cardSide);
            continue;
        }
        BingoShape shape(cardSide, cardSide);
        shape.InitShapeNumber(cards[i]);
        shape.CreateKeyAndNoKeyNumber();
        for (int key : shape.NumbersOf(shape.Keys())) {
            models.keys.push_back(key);
        }
        for (int noKey : shape.NumbersOf(shape.NoKeys())) {
            models.noKeys.push_back(noKey);
        }
        models.maps.push_back(KeyBallMapToNumberKeyMap(shape));
        models.shapes.push_back(std::move(shape));
    }
    // Cards can share numbers, so the pooled lists are reduced to one entry each. A number that is
    // a key on one card and not on another then stays in the key list only.
    CommonTools::DistinctList(models.keys);
    CommonTools::DistinctList(models.noKeys);
    // A number that is a key on any card could complete a line there.
    CommonTools::ExceptList(models.noKeys, models.keys);
    return models;
}

std::vector<int> VdioBingoPlanner::Plan(const std::vector<std::vector<int>>& cards, int bingoCount,
                                        const std::function<bool(int bingos)>& accept) {
    Models models = BuildModels(cards);
    std::vector<int> numbers;
    bool accepted = false;
    // The models are built once and reused; each try reshuffles them, which is what makes the next
    // candidate differ.
    for (int check = 0; check < maxChecks && !accepted; ++check) {
        numbers = GetNumberByKeyAndNokeyNumber(models.keys, models.noKeys, _bingoNnmbersCount, bingoCount,
                                               models.maps);
        accepted = accept(CountBingos(models.shapes, numbers));
    }
    if (!accepted) {
        spdlog::info("No call list met the target of {} lines in {} tries; the next one is taken", bingoCount,
                     maxChecks);
        // This last list is taken without a check, so a caller can receive a line count away from
        // its target.
        numbers = GetNumberByKeyAndNokeyNumber(models.keys, models.noKeys, _bingoNnmbersCount, bingoCount,
                                               models.maps);
    }
    // The list was built with keys first; shuffling spreads them over the round instead of calling
    // them all at the start.
    CommonTools::RandomConfuseList(numbers, 0);
    return numbers;
}

// Gives the number of keys to seed the list with. For 4 lines and 40 keys the share is 0.1, the
// spread is ceil(0.9 * 4) = 4 and the rounded share is 0, so 4 keys are used. A target or key
// count of zero or less gives 0.
int VdioBingoPlanner::KeyCountFor(int bingoCount, int keyCount) {
    if (bingoCount <= 0 || keyCount <= 0) {
        return 0;
    }
    // Single precision with ties to even, as the win rates were measured with.
    const float share = static_cast<float>(bingoCount) / static_cast<float>(keyCount);
    const float spread = std::ceil((1.0f - std::min(share, 1.0f)) * static_cast<float>(bingoCount));
    return static_cast<int>(spread) + static_cast<int>(RoundHalfToEven(share));
}

// Every addition to a list under construction goes through here, which keeps it free of duplicates
// and no longer than maxCount. Whatever doesn't fit is silently dropped.
void VdioBingoPlanner::AppendMissing(std::vector<int>& temp, int number, int maxCount) {
    if (std::cmp_less(temp.size(), maxCount) && !Holds(temp, number)) {
        temp.push_back(number);
    }
}

// Builds one candidate in stages: chosen keys with their companion numbers, then numbers that are
// a key nowhere, then a general fill. The key, nokey and map arguments are shuffled in place, so
// callers must not rely on their order afterwards.
std::vector<int> VdioBingoPlanner::GetNumberByKeyAndNokeyNumber(std::vector<int>& key,
                                                                std::vector<int>& nokey, int count,
                                                                int bingoCount,
                                                                std::vector<KeyMap>& keyToDontkeymaps) {
    std::vector<int> temp;
    const int keys = KeyCountFor(bingoCount, static_cast<int>(key.size()));
    CommonTools::RandomConfuseList(key, 0);
    for (std::size_t i = 0; std::cmp_less(i, keys) && i < key.size() && std::cmp_less(temp.size(), count);
         ++i) {
        AppendMissing(temp, key[i], count);
        AddNokeyToTargetNumbers(temp, keyToDontkeymaps, key[i], count);
    }
    if (std::cmp_less(nokey.size(), count)) {
        // Too few numbers are a key on no card: some come from the whole range, never a key.
        std::vector<int> others =
            PlayerDataMannager::CreateNumbersForRange(firstNumber, lastNumber + 1, count, true);
        CommonTools::ExceptList(others, key);
        CommonTools::RandomConfuseList(nokey, 0);
        // The upper bound of Range is exclusive, hence the added 1.
        const int fromNoKeys = engine::Random::Default().Range(fewNoKeysMin, fewNoKeysMax + 1);
        for (std::size_t j = 0; std::cmp_less(j, fromNoKeys) && j < nokey.size(); ++j) {
            AppendMissing(temp, nokey[j], count);
        }
        for (int number : others) {
            AppendMissing(temp, number, count);
        }
    } else {
        CommonTools::RandomConfuseList(nokey, 0);
        for (int number : nokey) {
            AppendMissing(temp, number, count);
        }
    }
    // Does nothing when the list is already full; otherwise it supplies the numbers the earlier
    // stages could not.
    FillFromMissing(temp, key, count);
    return temp;
}

// Tops up a short list from the whole number range. Non-keys go first and keys only when those run
// out, since an extra key could complete lines beyond the target. Should the range itself hold too
// few numbers, the list stays short.
void VdioBingoPlanner::FillFromMissing(std::vector<int>& temp, const std::vector<int>& keys, int count) {
    if (std::cmp_greater_equal(temp.size(), count)) {
        return;
    }
    spdlog::debug("A call list of {} numbers is filled up to {}", temp.size(), count);
    std::vector<int> notKeys;
    std::vector<int> lastResort;
    for (int number = firstNumber; number <= lastNumber; ++number) {
        if (!Holds(temp, number)) {
            (Holds(keys, number) ? lastResort : notKeys).push_back(number);
        }
    }
    CommonTools::RandomConfuseList(notKeys, 0);
    CommonTools::RandomConfuseList(lastResort, 0);
    for (const auto* source : {&notKeys, &lastResort}) {
        for (int number : *source) {
            AppendMissing(temp, number, count);
        }
    }
}

void VdioBingoPlanner::AddNokeyToTargetNumbers(std::vector<int>& temp, std::vector<KeyMap>& keyToDontkeymaps,
                                               int key, int maxCount) {
    // A number may be a key on several cards. Shuffling the maps lets a random one of those cards
    // supply the companions; the search stops at the first map that knows the key.
    CommonTools::RandomConfuseList(keyToDontkeymaps, 0);
    for (const KeyMap& map : keyToDontkeymaps) {
        if (const auto remainder = GetDontKeyBykey(map, key)) {
            for (int number : *remainder) {
                AppendMissing(temp, number, maxCount);
            }
            return;
        }
    }
}

// Picks one of the key's remainders at random. An unknown key or an empty set gives nullopt, which
// tells the caller to try the next card's map.
std::optional<std::vector<int>> VdioBingoPlanner::GetDontKeyBykey(const KeyMap& keyToDontkeymap, int key) {
    const auto found = keyToDontkeymap.find(key);
    if (found == keyToDontkeymap.end() || found->second.empty()) {
        return std::nullopt;
    }
    const auto& remainders = found->second;
    return remainders[static_cast<std::size_t>(
        engine::Random::Default().Range(0, static_cast<int>(remainders.size())))];
}

// Translates a shape's map from cells to called numbers, keeping both remainders of each key cell.
// If a number occurred at two key cells, emplace would keep the first.
VdioBingoPlanner::KeyMap VdioBingoPlanner::KeyBallMapToNumberKeyMap(const BingoShape& shape) {
    KeyMap map;
    for (const auto& [cell, remainders] : shape.KeyMap()) {
        map.emplace(shape.Cell(cell).number, std::vector<std::vector<int>>{shape.NumbersOf(remainders[0]),
                                                                           shape.NumbersOf(remainders[1])});
    }
    return map;
}

int VdioBingoPlanner::CountBingos(std::vector<BingoShape>& shapes, const std::vector<int>& calls) {
    int bingos = 0;
    for (BingoShape& shape : shapes) {
        shape.SetShapeState(calls);
        // The centre needs no call, so it is marked by hand; otherwise lines through it would
        // never count.
        shape.SetShapeState(shape.Hori() / 2, shape.Vert() / 2, true);
        bingos += static_cast<int>(shape.GetShapeBingo().size());
        // The shapes are reused by the next try, so marks left here would add lines to its count.
        shape.ClearnState(false);
    }
    return bingos;
}

// A target of 0 accepts only 0 lines, while a target of 3 accepts 3 or more.
bool VdioBingoPlanner::IsAccepted(int bingos, int bingoCount) {
    return bingos == bingoCount || (bingoCount > 0 && bingos >= bingoCount);
}

// Returns -1, meaning no diamond to place, when the pool count is not zero or no card showed a
// diamond cell.
int VdioBingoPlanner::GetdiamonNumber(const VdioBingoPlanInput& input) {
    if (input.poolDiamondCount != 0) {
        return -1;
    }
    return input.diamondCellNumber.value_or(-1);
}

// Puts the diamond's number at a random place among the first diamondWithinCalls calls. If the
// list already holds it, the two entries swap; otherwise it overwrites the entry there. Either way
// the length stays the same and no duplicate appears.
int VdioBingoPlanner::CreateDiamonNumber(std::vector<int>& numbers, int diamond) {
    if (diamond < 0) {
        return -1;
    }
    if (numbers.empty()) {
        numbers.push_back(diamond);
        return diamond;
    }
    const int within = std::min(diamondWithinCalls, static_cast<int>(numbers.size()));
    const int place = engine::Random::Default().Range(0, within);
    if (const auto found = std::ranges::find(numbers, diamond); found != numbers.end()) {
        CommonTools::Swap(numbers, static_cast<int>(found - numbers.begin()), place);
    } else {
        numbers[static_cast<std::size_t>(place)] = diamond;
    }
    return diamond;
}

// Estimates a line target from independent random draws: a base below the card count, a possible
// bonus of one line per card, and a final shift up or down.
int VdioBingoPlanner::GetBingoCount(int carCount) {
    if (PlayerGlobalData::playerNowPlayTime() < firstEstimatedRounds) {
        return carCount;
    }
    if (carCount <= 0) {
        return 0;
    }
    const float f = UnitBelowOne();
    const float g = UnitBelowOne();
    const float h = UnitBelowOne();
    const float k = UnitBelowOne();
    const float m = UnitBelowOne();
    // Four entries for 1 to 4 cards; more cards take the last.
    const float reward = _cardCountToReward[static_cast<std::size_t>(std::min(carCount, 4) - 1)];
    const float cards = static_cast<float>(carCount);
    int count = static_cast<int>(std::floor(h * cards));
    if (g < 0.5f && f < reward) {
        count += carCount;
    }
    if (m < 0.2f) {
        count += static_cast<int>(std::floor(k * 4));
    } else {
        count -= static_cast<int>(std::floor(k * cards));
    }
    // With 4 cards, h = 0.5 gives 2, the bonus raises it to 6, and k = 0.9 on the upward branch
    // adds 3. The resulting 9 is cut to the limit of 8. The downward branch can go below zero,
    // which the lower bound catches.
    return std::clamp(count, 0, carCount + 4);
}

void VdioBingoPlanner::RandomSetNumber(std::vector<int>& src, const std::vector<int>& excpet, int min,
                                       int max) {
    // Computed in 64 bits so that extreme bounds cannot overflow. A range smaller than the list
    // leaves src untouched, as the redraw below might otherwise never find a free number.
    if (std::int64_t{max} - min < static_cast<std::int64_t>(src.size())) {
        return;
    }
    auto& random = engine::Random::Default();
    for (int number : excpet) {
        const auto found = std::ranges::find(src, number);
        if (found == src.end()) {
            continue;
        }
        src.erase(found);
        // The range is wider than the list, so a free number exists.
        int replacement = random.Range(min, max);
        while (Holds(src, replacement)) {
            replacement = random.Range(min, max);
        }
        src.push_back(replacement);
    }
}

// Brings the numbers of join into src without changing its length. Each missing one removes the
// last entry that is not in join and goes to the end: {1, 2, 3} joined with {9} becomes {1, 2, 9}.
// When no such entry remains, the rest of join is left out.
void VdioBingoPlanner::JionNumber(std::vector<int>& src, const std::vector<int>& join) {
    for (int number : join) {
        if (Holds(src, number)) {
            continue;
        }
        // Numbers already joined are in `join`, so the scan passes over them.
        const auto last =
            std::ranges::find_if(src.rbegin(), src.rend(), [&join](int n) { return !Holds(join, n); });
        if (last == src.rend()) {
            return;
        }
        // A reverse iterator's base points one element past it, so stepping on by one first makes
        // base give the found element itself.
        src.erase(std::next(last).base());
        src.push_back(number);
    }
}

} // namespace BingoTime
