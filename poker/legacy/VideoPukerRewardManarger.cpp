/*
 * Deals cards from a shuffled shoe and turns a five-card hand into a paytable row. GetRewardTimes
 * finds the rule named by the level in play in RuleTable and runs it on a copy of the hand. A rule
 * gets a type code from NaturalCode or WildCode, directly or through another rule, and maps it to
 * a row, often splitting code 7 by quad rank and kicker. ResetCanUsePuker fills the shoe that
 * GetPuker empties from the back. Several helpers sort the hand they are given, so card positions
 * can change between steps.
 */
#include "poker/legacy/VideoPukerRewardManarger.h"

#include "poker/legacy/VideoPokerManager.h"
#include "poker/legacy/VideoPukerDataMannager.h"
#include "poker/rules/PukerExtent.h"

#include <algorithm>
#include <random>
#include <utility>

#include <spdlog/spdlog.h>

namespace {

constexpr int AceRank = 1;
constexpr int TwoRank = 2;
constexpr int FourRank = 4;
constexpr int FiveRank = 5;
constexpr int SixRank = 6;
constexpr int SevenRank = 7;
constexpr int NineRank = 9;
constexpr int TenRank = 10;
constexpr int JackRank = 11;
constexpr int KingRank = 13;
constexpr int JokerRank = 15;
constexpr int WildDeuceRank = 16;
constexpr int FirstWildDeuce = 161;
constexpr int LastWildDeuce = 164;

int Rank(int puker) {
    return PukerExtent::GetPukerIndex(puker);
}

bool Between(int rank, int low, int high) {
    return rank >= low && rank <= high;
}

// The Ace has rank 1 and is not included, so rules that count it as a high kicker test for it
// separately.
bool IsFace(int rank) {
    return Between(rank, JackRank, KingRank);
}

bool Contains(std::span<const int> codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

bool IsWildDeuce(int code) {
    return Between(code, FirstWildDeuce, LastWildDeuce);
}

// Made once: the sort swaps a pair when the later code is the smaller, so it ends ascending.
const VideoPokerManager::Comparer& Ascending() {
    static const VideoPokerManager::Comparer comparer = [](int a, int b) { return b < a; };
    return comparer;
}

} // namespace

// Sorts the caller's hand in place, since GetAllSamePukers compares neighbours and equal cards
// must stand together. With no equal cards the whole sorted hand is returned; otherwise the runs
// come first and the remaining wild cards follow.
std::vector<int> VideoPukerRewardManarger::GetPukerIndexByRewardTime(std::span<int> pukers,
                                                                     std::span<const int> tingyong) {
    VideoPokerManager::SortPukers(pukers, Ascending());
    const std::vector<int> runs = GetAllSamePukers(pukers);
    if (runs.empty()) {
        return {pukers.begin(), pukers.end()};
    }
    std::vector<int> target;
    AddToTarget(target, runs);
    AddToTarget(target, GetTingyongPukers(pukers, tingyong));
    return target;
}

// Collects each run of equal neighbours once. If the first three of five cards match and the last
// two match, the matches add two cards, then one, and after the break two again.
std::vector<int> VideoPukerRewardManarger::GetAllSamePukers(std::span<const int> pukers) {
    std::vector<int> runs;
    bool previousEqual = false;
    for (std::size_t j = 0; j + 1 < pukers.size(); ++j) {
        const bool equal = PukerExtent::IsPukerEquel(pukers[j], pukers[j + 1], -1);
        if (equal) {
            if (!previousEqual) {
                runs.push_back(pukers[j]);
            }
            runs.push_back(pukers[j + 1]);
        }
        previousEqual = equal;
    }
    return runs;
}

std::vector<int> VideoPukerRewardManarger::GetTingyongPukers(std::span<const int> pukers,
                                                             std::span<const int> tingyong) {
    std::vector<int> wild;
    for (const int puker : pukers) {
        if (std::ranges::find(tingyong, puker) != tingyong.end()) {
            wild.push_back(puker);
        }
    }
    return wild;
}

// Skips a code the target already holds, so a wild card that was part of a run is not listed
// twice.
void VideoPukerRewardManarger::AddToTarget(std::vector<int>& target, std::span<const int> src) {
    for (const int puker : src) {
        if (std::ranges::find(target, puker) == target.end()) {
            target.push_back(puker);
        }
    }
}

// ---- the rule table and the shoe ----

VideoPukerRewardManarger::RandomBelow VideoPukerRewardManarger::randomBelow;

// Types 2 and 4 are overloaded, and the cast picks the form that Rule describes. The array size
// must equal the number of rows, since a larger one would append blank entries.
std::span<const VideoPukerRewardManarger::NamedRule> VideoPukerRewardManarger::RuleTable() {
    using M = VideoPukerRewardManarger;
    // Written out so that a configured name reaches a member only through this table.
    static constexpr std::array<NamedRule, 21> table{{
        {"GetTimeBuyPlayType1", &M::GetTimeBuyPlayType1},
        {"GetTimeBuyPlayType2", static_cast<Rule>(&M::GetTimeBuyPlayType2)},
        {"GetTimeBuyPlayType3", &M::GetTimeBuyPlayType3},
        {"GetTimeBuyPlayType4", static_cast<Rule>(&M::GetTimeBuyPlayType4)},
        {"GetTimeBuyPlayType5", &M::GetTimeBuyPlayType5},
        {"GetTimeBuyPlayType6", &M::GetTimeBuyPlayType6},
        {"GetTimeBuyPlayType7", &M::GetTimeBuyPlayType7},
        {"GetTimeBuyPlayType8", &M::GetTimeBuyPlayType8},
        {"GetTimeBuyPlayType9", &M::GetTimeBuyPlayType9},
        {"GetTimeBuyPlayType10", &M::GetTimeBuyPlayType10},
        {"GetTimeBuyPlayType11", &M::GetTimeBuyPlayType11},
        {"GetTimeBuyPlayType12", &M::GetTimeBuyPlayType12},
        {"GetTimeBuyPlayType13", &M::GetTimeBuyPlayType13},
        {"GetTimeBuyPlayType14", &M::GetTimeBuyPlayType14},
        {"GetTimeBuyPlayType15", &M::GetTimeBuyPlayType15},
        {"GetTimeBuyPlayType16", &M::GetTimeBuyPlayType16},
        {"GetTimeBuyPlayType17", &M::GetTimeBuyPlayType17},
        {"GetTimeBuyPlayType18", &M::GetTimeBuyPlayType18},
        {"GetTimeBuyPlayType19", &M::GetTimeBuyPlayType19},
        {"GetTimeBuyPlayType20", &M::GetTimeBuyPlayType20},
        {"GetTimeBuyPlayType23", &M::GetTimeBuyPlayType23},
    }};
    return table;
}

bool VideoPukerRewardManarger::HasRule(std::string_view name) {
    return std::ranges::find(RuleTable(), name, &NamedRule::name) != RuleTable().end();
}

// A view into the ruler's own list, not a copy, so it must not be kept beyond the life of that
// ruler. Without a ruler it is empty.
std::span<const int> VideoPukerRewardManarger::Wilds() {
    const auto* ruler = VideoPukerDataMannager::RulerInPlay();
    return ruler ? std::span<const int>(ruler->tingyong) : std::span<const int>();
}

// Gives 0 to bound - 1. A supplied randomBelow takes precedence; the fallback engine is seeded
// once, on first use, and keeps its state between calls. The zero test is needed because bound - 1
// would wrap round.
std::uint64_t VideoPukerRewardManarger::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    if (randomBelow) {
        return randomBelow(bound);
    }
    static std::mt19937_64 fallback{std::random_device{}()};
    return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(fallback);
}

// Fisher-Yates over list[start..]: every order equally likely.
template <typename List> void VideoPukerRewardManarger::Shuffle(List& list, std::size_t start) {
    // Slots before start stay put. For five cards and start 1, slot 4 swaps with one of 1 to 4,
    // slot 3 with one of 1 to 3, and slot 2 with 1 or 2. A card may swap with itself, which equal
    // odds require.
    for (std::size_t last = list.size(); last > start + 1; --last) {
        const std::size_t chosen = start + static_cast<std::size_t>(Below(last - start));
        std::swap(list[last - 1], list[chosen]);
    }
}

void VideoPukerRewardManarger::ResetCanUsePuker() {
    const std::span<const int> wild = Wilds();
    // One wild deuce in the list is enough to leave out each natural Two; a Joker alone leaves the
    // deck whole and adds a card.
    const bool deucesWild = std::ranges::any_of(wild, IsWildDeuce);
    canUsePukers.clear();
    for (const int code : VideoPokerManager::pukers()) {
        if (!(deucesWild && Rank(code) == TwoRank)) {
            canUsePukers.push_back(code);
        }
    }
    canUsePukers.insert(canUsePukers.end(), wild.begin(), wild.end());
    tingyongPukers.assign(wild.begin(), wild.end());
    _tingYongCount = 0;
    Shuffle(canUsePukers, 0);
    Shuffle(canUsePukers, 0);
    Shuffle(tingyongPukers, 0);
    // The requested order is applied after shuffling, which would scatter it. The exchange empties
    // the request, so it shapes this one shoe and not the next.
    if (!nextDealOrder.empty()) {
        DealNextFirst(std::exchange(nextDealOrder, {}));
    }
}

// The shoe deals from its back, so the first code goes last.
void VideoPukerRewardManarger::DealNextFirst(const std::vector<int>& codes) {
    std::vector<int> next;
    // Cards are moved, not added: each is taken out before it is put back at the end. Asking twice
    // for a code the shoe holds once skips the second request.
    for (const int code : codes) {
        const auto found = std::ranges::find(canUsePukers, code);
        if (found == canUsePukers.end()) {
            spdlog::warn("The shoe holds no card {} to deal next; it is skipped", code);
            continue;
        }
        canUsePukers.erase(found);
        next.push_back(code);
    }
    canUsePukers.insert(canUsePukers.end(), next.rbegin(), next.rend());
}

int VideoPukerRewardManarger::GetPuker(int /*pukerIndex*/) {
    if (canUsePukers.empty()) {
        spdlog::warn("The poker shoe is empty; it is filled and shuffled again");
        ResetCanUsePuker();
    }
    const int code = canUsePukers.back();
    canUsePukers.pop_back();
    // Wild codes are cards of the shoe, so a dealt one leaves the wild list too.
    std::erase(tingyongPukers, code);
    return code;
}

// Draws one card for slot 0, then two pairs, each with one card from below it in deck order and
// one from above, and mixes slots 1 to 4. The deck must hold more than 20 cards, or the range for
// the first draw is empty.
std::array<int, VideoPukerRewardManarger::HandSize> VideoPukerRewardManarger::GetDoublePuker() {
    std::vector<int> deck = VideoPokerManager::pukers();
    constexpr int lowest = 4;
    constexpr int dealerFirst = 12;
    constexpr int dealerAbove = 8;
    // The upper end b is excluded, so a 52-card deck would give a dealer index from 12 to 43.
    auto uniform = [](int a, int b) {
        return a + static_cast<int>(Below(static_cast<std::uint64_t>(b - a)));
    };
    std::array<int, HandSize> cards{};
    int dealer = uniform(dealerFirst, static_cast<int>(deck.size()) - dealerAbove);
    cards[0] = deck[static_cast<size_t>(dealer)];
    deck.erase(deck.begin() + dealer);
    for (size_t pair = 0; pair < 2; ++pair) {
        // With the dealer card removed, its index points at the next card above. For dealer 20 of
        // 52 cards, lo is 4 to 19 and hi is 20 to 50.
        const int lo = uniform(lowest, dealer);
        const int hi = uniform(dealer, static_cast<int>(deck.size()));
        cards[2 + pair * 2] = deck[static_cast<size_t>(lo)];
        cards[1 + pair * 2] = deck[static_cast<size_t>(hi)];
        deck.erase(deck.begin() + lo);
        // Erasing lo moved the upper card down one place: 30 becomes 29. The boundary drops by one
        // for the same reason, so in that example the second pair uses 4 to 18 and 19 to 48.
        deck.erase(deck.begin() + (hi - 1));
        --dealer;
    }
    Shuffle(cards, 1);
    return cards;
}

int VideoPukerRewardManarger::GetRewardTimes(std::span<const int> pukers) {
    const auto* ruler = VideoPukerDataMannager::RulerInPlay();
    const std::string_view name = ruler ? std::string_view(ruler->rewardmeth_name) : std::string_view();
    const auto found = std::ranges::find(RuleTable(), name, &NamedRule::name);
    if (found == RuleTable().end()) {
        spdlog::warn("Level {} names no known hand rule (\"{}\"); the hand wins nothing",
                     VideoPukerDataMannager::levelInPlay, name);
        return 0;
    }
    if (pukers.size() != HandSize) {
        spdlog::error("A hand of {} codes was evaluated; only five-card hands win", pukers.size());
        return 0;
    }
    // Rules may sort the hand while they judge it, so they work on this copy and the caller's card
    // order stays as it was.
    std::array<int, HandSize> hand{};
    std::ranges::copy(pukers, hand.begin());
    return (this->*(found->rule))(hand);
}

// ---- supporting operations ----

int VideoPukerRewardManarger::NaturalCode(std::span<int> pukers) const {
    return VideoPokerManager::GetTypeTimes(pukers);
}

int VideoPukerRewardManarger::WildCode(std::span<int> pukers) const {
    return VideoPokerManager::GetTypeTimes(pukers, Wilds());
}

int VideoPukerRewardManarger::WildCount(std::span<const int> pukers) {
    return VideoPokerManager::GetTingYongCount(pukers, Wilds());
}

// Returns 1 or 0 for the pair row. Code 21, which comes from the wild classifier, is satisfied by
// any qualifying card; otherwise the matched card itself must qualify. With ranks 11, 12, 13 and 1
// configured, a pair of Threes beside a Jack passes the first test but fails the last.
int VideoPukerRewardManarger::GetJackBetterTimes(std::span<int> pukers, int nowTimes) const {
    const auto* ruler = VideoPukerDataMannager::RulerInPlay();
    const std::span<const int> ranks =
        ruler ? std::span<const int>(ruler->jacksbetter) : std::span<const int>();
    const bool anyQualifying =
        std::ranges::any_of(pukers, [ranks](int code) { return Contains(ranks, Rank(code)); });
    if (!anyQualifying) {
        return 0;
    }
    if (nowTimes == 21) {
        return 1;
    }
    return Contains(ranks, Rank(GetMaxSmameCountPuker(pukers))) ? 1 : 0;
}

// Reorders the caller's hand before counting. Card starts at 0, the value RemoveMaxSamePuker takes
// to mean that there is no group to remove.
int VideoPukerRewardManarger::GetMaxSmameCountPuker(std::span<int> pukers) {
    VideoPokerManager::SortPukersNoTingYong(pukers);
    int card = 0;
    VideoPokerManager::GetMaxSameCount(pukers, card);
    return card;
}

std::vector<int> VideoPukerRewardManarger::RemoveMaxSamePuker(std::span<int> pukers) {
    const int card = GetMaxSmameCountPuker(pukers);
    std::vector<int> rest(pukers.begin(), pukers.end());
    if (card != 0) {
        PukerExtent::RemoveAtPuker(rest, card);
    }
    return rest;
}

std::vector<int> VideoPukerRewardManarger::GetNoTingYongPukers(std::span<int> pukers,
                                                               std::span<const int> tingyong) {
    VideoPokerManager::SortHaveTingYongPukers(pukers, tingyong);
    return VideoPokerManager::GetNoTingYongPukers(pukers,
                                                  VideoPokerManager::GetTingYongCount(pukers, tingyong));
}

int VideoPukerRewardManarger::GetMaxSamePukerCount(std::span<int> pukers) {
    VideoPokerManager::SortPukersNoTingYong(pukers);
    int card = 0;
    return VideoPokerManager::GetMaxSameCount(pukers, card);
}

int VideoPukerRewardManarger::QuadRank(std::span<int> pukers) {
    return Rank(GetMaxSmameCountPuker(pukers));
}

// With no card left the result is 0, which lies outside the kicker ranges the rules test and so
// counts as an ordinary kicker.
int VideoPukerRewardManarger::KickerRank(std::span<int> pukers) {
    const std::vector<int> rest = RemoveMaxSamePuker(pukers);
    return rest.empty() ? 0 : Rank(rest.front());
}

// An Ace counts as 1 and so is lowest. A hand of wild cards alone gives 0.
int VideoPukerRewardManarger::LowestNaturalRank(std::span<int> pukers) {
    const std::vector<int> natural = GetNoTingYongPukers(pukers, Wilds());
    return natural.empty() ? 0 : Rank(natural.front());
}

// Codes 3 to 8 and 23 to 28 become rows 1 to 6, for example 25 gives 25 % 10 - 2 = 3; codes 0 to 2
// and 20 to 22 give 0. Callers must first check code % 20 <= 8, since 10 would give -2.
int VideoPukerRewardManarger::WildLowRow(int code) {
    const int low = code % 20;
    return low < 3 ? 0 : code % 10 - 2;
}

// ---- the rule family ----

int VideoPukerRewardManarger::GetTimeBuyPlayType1(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c == 1) {
        return GetJackBetterTimes(pukers, 1);
    }
    return Between(c, 2, 9) ? c : 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType2(std::span<int> pukers, int nowTimes) {
    // ClassifyFirst asks for classification here; another value is taken as a code already found.
    const int c = nowTimes == ClassifyFirst ? WildCode(pukers) : nowTimes;
    if (c % 20 <= 8) {
        return WildLowRow(c);
    }
    if (c == 9) {
        return 10;
    }
    // Four wilds outrank codes 10 and 29, so this test comes before them and gives row 9 for
    // either; code 9 was settled above with row 10.
    if (WildCount(pukers) == 4) {
        return 9;
    }
    if (c == 10) {
        return 7;
    }
    return c == 29 ? 8 : 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType3(std::span<int> pukers) {
    const int c = WildCode(pukers);
    // Covers 1 and 21, and passes c unreduced because GetJackBetterTimes treats 21 differently.
    if (c % 20 == 1) {
        return GetJackBetterTimes(pukers, c);
    }
    if (c % 20 <= 8) {
        return c % 20;
    }
    switch (c) {
    case 10:
        return 10;
    case 29:
        return 9;
    case 9:
        return 11;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType4(std::span<int> pukers, int nowTimes) {
    const int c = nowTimes == ClassifyFirst ? NaturalCode(pukers) : nowTimes;
    switch (c) {
    case 1:
        return GetJackBetterTimes(pukers, 1);
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return c;
    case 8:
        return 10;
    // Code 7 spreads over three rows by quad rank, 5 to 13 as 7, 2 to 4 as 8 and the Ace as 9,
    // which pushes codes 8 and 9 up to rows 10 and 11.
    case 7: {
        const int quad = QuadRank(pukers);
        if (Between(quad, FiveRank, KingRank)) {
            return 7;
        }
        return quad == AceRank ? 9 : 8;
    }
    case 9:
        return 11;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType5(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    switch (c) {
    // Four Kings with an Ace give 9, four Queens with a Seven 8, four Aces with a King 11 and four
    // Aces with a Seven 10.
    case 7: {
        const int quad = QuadRank(pukers);
        const int kicker = KickerRank(pukers);
        if (Between(quad, TwoRank, TenRank)) {
            return 7;
        }
        if (IsFace(quad)) {
            return IsFace(kicker) || kicker == AceRank ? 9 : 8;
        }
        return IsFace(kicker) ? 11 : 10;
    }
    case 8:
        return 12;
    case 9:
        return 13;
    default:
        return GetTimeBuyPlayType4(pukers, c);
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType23(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (Between(c, 1, 6)) {
        return c; // the pair is paid without the qualifying test
    }
    switch (c) {
    // Four Threes with an Ace give 10, with a Nine 8. Four Aces with a Four give 11, with a Nine
    // 9.
    case 7: {
        const int quad = QuadRank(pukers);
        const int kicker = KickerRank(pukers);
        if (Between(quad, FiveRank, KingRank)) {
            return 7;
        }
        if (Between(quad, TwoRank, FourRank)) {
            return Between(kicker, AceRank, FourRank) ? 10 : 8;
        }
        return Between(kicker, TwoRank, FourRank) ? 11 : 9;
    }
    case 8:
        return 12;
    case 9:
        return 13;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType6(std::span<int> pukers) {
    const int r = GetTimeBuyPlayType23(pukers);
    if (r < 7) {
        return r;
    }
    // Row 8 is inserted for quads of 5 to 13 with an Ace, so each higher row moves up by one: 8
    // becomes 9 and 13 becomes 14.
    if (r == 7) {
        return KickerRank(pukers) == AceRank ? 8 : 7;
    }
    return r + 1;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType7(std::span<int> pukers) {
    const int wilds = WildCount(pukers);
    // Looked at before the type code, because codes 10 and 29 could otherwise claim such a hand
    // with rows 7 and 8. When the largest group is wild deuces with a count of 3, a leftover Joker
    // gives 11 and another card 9.
    if (wilds >= 4) {
        VideoPokerManager::SortPukersNoTingYong(pukers);
        int card = 0;
        const int same = VideoPokerManager::GetMaxSameCount(pukers, card);
        if (same == 3 && Rank(card) == WildDeuceRank) {
            std::vector<int> rest(pukers.begin(), pukers.end());
            PukerExtent::RemoveAtPuker(rest, card);
            return !rest.empty() && Rank(rest.front()) == JokerRank ? 11 : 9;
        }
        if (wilds == HandSize) {
            return 8;
        }
    }
    const int c = WildCode(pukers);
    if (c % 20 <= 8) {
        return WildLowRow(c);
    }
    switch (c) {
    case 9:
        return 10;
    case 10:
        return 7;
    case 29:
        return 8;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType8(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c != 7) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    const int quad = QuadRank(pukers);
    if (Between(quad, TwoRank, TenRank)) {
        return 7;
    }
    return IsFace(quad) ? 8 : 9;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType9(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c != 7) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    const int quad = QuadRank(pukers);
    if (Between(quad, FiveRank, KingRank)) {
        return 7;
    }
    return Between(quad, TwoRank, FourRank) ? 8 : 9;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType10(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c == 1) {
        return GetJackBetterTimes(pukers, 1);
    }
    if (Between(c, 2, 7)) {
        return c;
    }
    if (c == 8) {
        // The classifier left the hand sorted: its first card is the lowest.
        return Rank(pukers[0]) == TwoRank ? 9 : 8;
    }
    return c == 9 ? 10 : 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType11(std::span<int> pukers) {
    const int c = WildCode(pukers);
    if (c % 20 <= 8) {
        return WildLowRow(c);
    }
    if (c == 9) {
        return 13;
    }
    // Checked before codes 10 and 29, which could otherwise claim the hand with a lower row. The
    // card left over decides: an Ace gives 12, another 11.
    if (WildCount(pukers) == 4) {
        const std::vector<int> rest = RemoveMaxSamePuker(pukers);
        return !rest.empty() && Rank(rest.front()) == AceRank ? 12 : 11;
    }
    if (c == 10) {
        const int lowest = LowestNaturalRank(pukers);
        if (lowest == AceRank) {
            return 9;
        }
        if (Between(lowest, 3, FiveRank)) {
            return 8;
        }
        return Between(lowest, SixRank, KingRank) ? 7 : 5;
    }
    return c == 29 ? 10 : 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType12(std::span<int> pukers) {
    const int c = WildCode(pukers);
    if (c % 20 <= 8) {
        return WildLowRow(c);
    }
    if (c == 9) {
        return 12;
    }
    const int wilds = WildCount(pukers);
    if (wilds == 4) {
        const std::vector<int> rest = RemoveMaxSamePuker(pukers);
        return !rest.empty() && Rank(rest.front()) == AceRank ? 11 : 10;
    }
    if (c == 10) {
        // Code 10 is graded by wild count: one wild gives 9, two or three give 7, and four were
        // settled above.
        return wilds == 1 ? 9 : 7;
    }
    return c == 29 ? 8 : 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType13(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c <= 6) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    switch (c) {
    case 7: {
        const int quad = QuadRank(pukers);
        if (Between(quad, FiveRank, TenRank)) {
            return 7;
        }
        if (Between(quad, TwoRank, FourRank)) {
            return 8;
        }
        return IsFace(quad) ? 9 : 10;
    }
    case 8:
        return 11;
    case 9:
        return 12;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType14(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c <= 6) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    switch (c) {
    case 7: {
        // Four Kings with an Ace give 10, with a Seven 7; four Twos with a Three 11, with a Nine
        // 8. Four Aces fail the three rank tests and are graded last: with a Four 13, with a Queen
        // 12, with a Nine 9.
        const int quad = QuadRank(pukers);
        const int kicker = KickerRank(pukers);
        if (Between(quad, FiveRank, TenRank)) {
            return 7;
        }
        if (IsFace(quad)) {
            return IsFace(kicker) || kicker == AceRank ? 10 : 7;
        }
        if (Between(quad, TwoRank, FourRank)) {
            return Between(kicker, AceRank, FourRank) ? 11 : 8;
        }
        if (Between(kicker, TwoRank, FourRank)) {
            return 13;
        }
        return IsFace(kicker) ? 12 : 9;
    }
    case 8:
        return 14;
    case 9:
        return 15;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType15(std::span<int> pukers) {
    // Shares GetTimeBuyPlayType8 in full, so a change to that rule changes this one too.
    return GetTimeBuyPlayType8(pukers);
}

int VideoPukerRewardManarger::GetTimeBuyPlayType16(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    if (c <= 6) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    switch (c) {
    case 7: {
        // Same tests as GetTimeBuyPlayType5 with two rows exchanged: four Kings with an Ace give
        // 10 here and 9 there, four Aces with a Seven 9 here and 10 there.
        const int quad = QuadRank(pukers);
        const int kicker = KickerRank(pukers);
        if (Between(quad, TwoRank, TenRank)) {
            return 7;
        }
        if (IsFace(quad)) {
            return IsFace(kicker) || kicker == AceRank ? 10 : 8;
        }
        return IsFace(kicker) ? 11 : 9;
    }
    case 8:
        return 12;
    case 9:
        return 13;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType17(std::span<int> pukers) {
    const int c = WildCode(pukers);
    if (c % 20 <= 8) {
        return WildLowRow(c);
    }
    if (c == 9) {
        return 13;
    }
    if (WildCount(pukers) >= 4) {
        std::vector<int> rest(pukers.begin(), pukers.end());
        // Wild cards are filtered by code, not by largest group, because a Joker and wild deuces
        // have different ranks. Five wilds leave nothing over and give 11.
        std::erase_if(rest, [](int code) { return Contains(Wilds(), code); });
        return !rest.empty() && Rank(rest.front()) == AceRank ? 12 : 11;
    }
    if (c == 29) {
        return 10;
    }
    if (c == 10) {
        const int lowest = LowestNaturalRank(pukers);
        if (Between(lowest, SixRank, KingRank)) {
            return 7;
        }
        if (Between(lowest, 3, FiveRank)) {
            return 8;
        }
        return lowest == AceRank ? 9 : 10;
    }
    return 0;
}

int VideoPukerRewardManarger::GetTimeBuyPlayType18(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    // Low codes go to GetTimeBuyPlayType4 with the code already found, so the pair still faces the
    // qualifying test.
    if (c <= 6) {
        return GetTimeBuyPlayType4(pukers, c);
    }
    switch (c) {
    case 8:
        return 10;
    case 9:
        return 11;
    case 7: {
        // The first test takes every rank below Nine, so the Sevens' row 8 is never reached.
        const int quad = QuadRank(pukers);
        if (quad == AceRank || quad < NineRank) {
            return 9;
        }
        return quad == SevenRank ? 8 : 7;
    }
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType19(std::span<int> pukers) {
    const int c = NaturalCode(pukers);
    switch (c) {
    case 1:
        return GetJackBetterTimes(pukers, 1);
    case 2:
        return 2;
    case 3:
        // Three Aces get a row of their own, 4, which is why codes 4 to 6 come out as 5 to 7 and
        // quads start at 8.
        return QuadRank(pukers) == AceRank ? 4 : 3;
    case 4:
    case 5:
    case 6:
        return c + 1;
    case 7:
        return QuadRank(pukers) == AceRank ? 9 : 8;
    case 8:
        return 10;
    case 9:
        return 11;
    default:
        return 0;
    }
}

int VideoPukerRewardManarger::GetTimeBuyPlayType20(std::span<int> pukers) {
    // Each result moves down by one: code 9, row 11 there, is 10 here, and a qualifying pair's 1
    // becomes 0.
    return GetTimeBuyPlayType3(pukers) - 1;
}
