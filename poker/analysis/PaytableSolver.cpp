/*
 * Works out the exact return of a paytable under best play, and the value of the 32 ways to hold a
 * dealt hand. The constructor finds the paytable row of the deck's five-card hands; Deals, on
 * first use, reduces them to weighted representatives of hands that differ by interchangeable
 * suits. For a bet, MakeColumn sets the pays and common denominators, SumHolds adds up what the
 * holds can draw, ValueHolds scales those sums, and SumOverOrders picks the best hold in each of
 * the 120 screen orders. The sums are kept in integers, so they are not rounded.
 */
#include "poker/analysis/PaytableSolver.h"

#include "poker/rules/Card.h"
#include "poker/rules/HandRowTable.h"
#include "poker/rules/PayoutConfig.h"

#include <algorithm>
#include <numeric>
#include <span>

#include <spdlog/spdlog.h>

namespace {

// Marks a suit whose Ten to Ace are not all in the deck; MakeColumn skips such a suit, so it gets
// no order bonus.
constexpr int NoRoyal = -2;
constexpr int RoyalOrders = 120;
constexpr int TenRank = static_cast<int>(Card::Value::Ten);
constexpr int AceRank = static_cast<int>(Card::Value::Ace);
constexpr int JokerRank = static_cast<int>(Card::Value::Joker);
constexpr std::array<int64_t, 6> factorials{1, 1, 2, 6, 24, 120};

using Cards = std::array<int, CardSubsets::HandSize>;

// Gives the index of the hand that a card renaming turns this one into. The renamed cards may no
// longer rise, as HandIndex needs, so they are sorted first.
uint32_t ImageIndex(const Cards& cards, const std::vector<int>& map) {
    Cards image{};
    for (size_t j = 0; j < image.size(); ++j) {
        image[j] = map[static_cast<size_t>(cards[j])];
    }
    CardSubsets::Sort(image);
    return CardSubsets::HandIndex(image);
}

// Every order of five cards: entry j is the screen position of sorted card j.
const std::array<Cards, RoyalOrders>& AllOrders() {
    static const std::array<Cards, RoyalOrders> orders = [] {
        std::array<Cards, RoyalOrders> all{};
        Cards order{0, 1, 2, 3, 4};
        for (Cards& entry : all) {
            entry = order;
            std::ranges::next_permutation(order);
        }
        return all;
    }();
    return orders;
}

} // namespace

// What valuing holds for one bet needs. The tally is a reference to the solver's own, so a column
// must not outlive the solver.
struct PaytableSolver::Column {
    const SubsetTally& tally;
    std::array<int64_t, SuitCount> orderExtra{};
    bool paysForOrder = false;
    bool displays = false;
    // A hold drawing k cards: its sums times these give values over one common denominator per hand kind.
    std::array<int64_t, HandSize + 1> mainScale{};
    std::array<int64_t, HandSize + 1> displayScale{};
    // The scales times each hand kind's weight at the hand count.
    std::array<WideInt, HandSize + 1> mainValue{};
    std::array<WideInt, HandSize + 1> displayValue{};
    // Dividing a hold's value by this gives the expected coins of a whole round, the hands taken
    // together.
    WideInt denominatorPerRound = 1;
};

PaytableSolver::PaytableSolver(const PayoutConfig& paytable) {
    cardCount = static_cast<int>(paytable.deck->cards.size());
    // Five cards are dealt and up to five more drawn without return, so ten is the least; it also
    // keeps the factors in MakeColumn above zero. Return and the hold queries test for the 0 set
    // here.
    if (cardCount < HandSize + HandSize || cardCount > CardSubsets::MaxCards) {
        spdlog::error("A deck of {} cards cannot be analysed; the paytable returns nothing", cardCount);
        cardCount = 0;
        return;
    }
    for (const auto& card : paytable.deck->cards) {
        cardSuit.push_back(static_cast<int8_t>(static_cast<int>(card->suit) / 13));
        cardRank.push_back(static_cast<int8_t>(card->value));
    }
    const auto& rows = paytable.GetRowPokers();
    rowCount = static_cast<int>(rows.size());
    for (const PayoutConfigRow& row : rows) {
        for (int coins = 1; coins <= MaxCoins; ++coins) {
            rowPays1To5.push_back(row.PayFor(coins));
        }
    }
    ClassifyHands(paytable);
    FindOrderRows(paytable);
}

const std::vector<PaytableSolver::Deal>& PaytableSolver::Deals() const {
    // Runs once even when threads call together; the others wait for it. The order matters: the
    // group is built from the suit classes, and the deals from the group.
    std::call_once(dealsFound, [this] {
        FindSuitClasses();
        BuildSuitGroup();
        CollectDeals();
    });
    return deals;
}

void PaytableSolver::ClassifyHands(const PayoutConfig& paytable) {
    const auto& cards = paytable.deck->cards;
    handRows.resize(CardSubsets::Binomial(cardCount, HandSize));
    // High to low, so that no hand stands as Ten to Ace from the left: order is handled apart.
    CardSubsets::ForEachHand(cardCount, [&](const Cards& hand, uint32_t index) {
        const HandSignature::Hand laidOut{
            cards[static_cast<size_t>(hand[4])].get(), cards[static_cast<size_t>(hand[3])].get(),
            cards[static_cast<size_t>(hand[2])].get(), cards[static_cast<size_t>(hand[1])].get(),
            cards[static_cast<size_t>(hand[0])].get()};
        handRows[index] = static_cast<int8_t>(paytable.FindRowIndex(laidOut));
        return true;
    });
}

void PaytableSolver::FindOrderRows(const PayoutConfig& paytable) {
    const auto& cards = paytable.deck->cards;
    for (int suit = 0; suit < SuitCount; ++suit) {
        auto& royal = royalCards[static_cast<size_t>(suit)];
        royal.fill(-1);
        for (int card = 0; card < cardCount; ++card) {
            const int rank = cardRank[static_cast<size_t>(card)];
            if (cardSuit[static_cast<size_t>(card)] == suit && rank >= TenRank && rank <= AceRank) {
                royal[static_cast<size_t>(rank - TenRank)] = card;
            }
        }
        if (std::ranges::count(royal, -1) != 0) {
            inOrderRow[static_cast<size_t>(suit)] = NoRoyal;
            anyOrderRow[static_cast<size_t>(suit)] = NoRoyal;
            continue;
        }
        // The same five cards are looked up twice, Ten to Ace and Ace to Ten; the second row is
        // used for the orders other than Ten to Ace.
        HandSignature::Hand inOrder{};
        HandSignature::Hand reversed{};
        for (size_t i = 0; i < inOrder.size(); ++i) {
            inOrder[i] = cards[static_cast<size_t>(royal[i])].get();
            reversed[inOrder.size() - 1 - i] = inOrder[i];
        }
        inOrderRow[static_cast<size_t>(suit)] = paytable.FindRowIndex(inOrder);
        anyOrderRow[static_cast<size_t>(suit)] = paytable.FindRowIndex(reversed);
    }
}

// Turns a renaming of suits into a map from card to card: with {1, 0, 2, 3} a card of suit 0 goes
// to the one of equal rank in suit 1. The result is empty when the deck lacks an image.
std::vector<int> PaytableSolver::MapCards(const std::array<int, SuitCount>& suits) const {
    std::array<std::array<int, 16>, SuitCount> bySuitAndRank{};
    for (auto& ranks : bySuitAndRank) {
        ranks.fill(-1);
    }
    for (int card = 0; card < cardCount; ++card) {
        bySuitAndRank[static_cast<size_t>(cardSuit[static_cast<size_t>(card)])]
                     [static_cast<size_t>(cardRank[static_cast<size_t>(card)])] = card;
    }
    std::vector<int> map(static_cast<size_t>(cardCount));
    for (int card = 0; card < cardCount; ++card) {
        const int rank = cardRank[static_cast<size_t>(card)];
        // The joker is one card whatever suit it carries.
        const int image = rank == JokerRank
                              ? card
                              : bySuitAndRank[static_cast<size_t>(
                                    suits[static_cast<size_t>(cardSuit[static_cast<size_t>(card)])])]
                                             [static_cast<size_t>(rank)];
        if (image < 0) {
            return {};
        }
        map[static_cast<size_t>(card)] = image;
    }
    return map;
}

bool PaytableSolver::RowsKeptUnder(const std::array<int, SuitCount>& suits) const {
    const std::vector<int> map = MapCards(suits);
    if (map.empty()) {
        return false;
    }
    bool kept = true;
    CardSubsets::ForEachHand(cardCount, [&](const Cards& hand, uint32_t index) {
        kept = handRows[ImageIndex(hand, map)] == handRows[index];
        return kept;
    });
    return kept;
}

// Groups suits that can be swapped without changing a row; a class is named by its lowest suit. If
// swapping 0 with 1 and 0 with 2 keeps the rows, suitClass begins 0, 0, 0, and 1 with 2 needs no
// test.
void PaytableSolver::FindSuitClasses() const {
    std::iota(suitClass.begin(), suitClass.end(), 0);
    for (int a = 0; a < SuitCount; ++a) {
        for (int b = a + 1; b < SuitCount; ++b) {
            const auto sa = static_cast<size_t>(a);
            const auto sb = static_cast<size_t>(b);
            // A suit already placed is skipped. The order rows are compared apart because handRows
            // knows the high-to-low layout alone and cannot show a difference in them.
            if (suitClass[sb] != b || inOrderRow[sa] != inOrderRow[sb] ||
                anyOrderRow[sa] != anyOrderRow[sb]) {
                continue;
            }
            std::array<int, SuitCount> swapped{0, 1, 2, 3};
            std::swap(swapped[sa], swapped[sb]);
            if (RowsKeptUnder(swapped)) {
                suitClass[sb] = suitClass[sa];
            }
        }
    }
}

int PaytableSolver::SuitClassCount() const {
    Deals();
    int count = 0;
    for (int suit = 0; suit < SuitCount; ++suit) {
        count += suitClass[static_cast<size_t>(suit)] == suit ? 1 : 0;
    }
    return count;
}

// Collects the renamings that keep suits inside their classes. Such a renaming is a chain of swaps
// already found to keep the rows, so it needs no scan of its own. Classes {0, 1, 2} and {3} allow
// 3! = 6.
void PaytableSolver::BuildSuitGroup() const {
    std::array<int, SuitCount> suits{0, 1, 2, 3};
    do {
        bool keepsClasses = true;
        for (size_t suit = 0; suit < suits.size(); ++suit) {
            keepsClasses = keepsClasses && suitClass[static_cast<size_t>(suits[suit])] == suitClass[suit];
        }
        std::vector<int> map = keepsClasses ? MapCards(suits) : std::vector<int>{};
        if (!map.empty()) {
            suitGroup.push_back(std::move(map));
        }
    } while (std::ranges::next_permutation(suits).found);
}

void PaytableSolver::CollectDeals() const {
    // The first renaming is the identity; a hand stands for its class when no renaming gives a lower index.
    const auto groupSize = static_cast<uint32_t>(suitGroup.size());
    CardSubsets::ForEachHand(cardCount, [&](const Cards& hand, uint32_t index) {
        // Counts the renamings that map the hand to itself, the identity being one. The group size
        // over this count is the number of hands in the class: of 24 renamings, 6 leave a hand of
        // a single suit as it is, so it weighs 24 / 6 = 4.
        uint32_t fixedBy = 1;
        for (size_t g = 1; g < suitGroup.size(); ++g) {
            const uint32_t image = ImageIndex(hand, suitGroup[g]);
            if (image < index) {
                return true;
            }
            fixedBy += image == index ? 1 : 0;
        }
        deals.push_back({hand, groupSize / fixedBy});
        return true;
    });
}

int32_t PaytableSolver::PayOfRow(int row, int coins) const {
    if (row < 0 || row >= rowCount) {
        return 0;
    }
    return rowPays1To5[static_cast<size_t>(row * MaxCoins + coins - 1)];
}

const SubsetTally& PaytableSolver::TallyFor(int coins) const {
    // A tally is built at the first request for its coin count and then kept, so the returned
    // reference lasts as long as the solver. The lock keeps two threads from building the same
    // one.
    const std::lock_guard lock(talliesLock);
    auto& tally = tallies[static_cast<size_t>(coins - 1)];
    if (tally == nullptr) {
        std::vector<int32_t> pays;
        for (int row = 0; row < rowCount; ++row) {
            pays.push_back(PayOfRow(row, coins));
        }
        tally = std::make_unique<const SubsetTally>(cardCount, handRows, std::move(pays));
    }
    return *tally;
}

PaytableSolver::Column PaytableSolver::MakeColumn(int coins, int hands) const {
    Column column{TallyFor(coins)};
    for (size_t suit = 0; suit < SuitCount; ++suit) {
        if (inOrderRow[suit] != NoRoyal) {
            column.orderExtra[suit] =
                int64_t{PayOfRow(inOrderRow[suit], coins)} - PayOfRow(anyOrderRow[suit], coins);
            column.paysForOrder = column.paysForOrder || column.orderExtra[suit] != 0;
        }
    }
    const int unseen = cardCount - HandSize;
    for (int drawn = 0; drawn <= HandSize; ++drawn) {
        // The factors missing from the count of ordered draws: with 52 cards, two can be drawn in
        // 47 * 46 ways, and 45 * 44 * 43 here brings that to 184072680, the same for each draw
        // count.
        int64_t main = 1;
        for (int i = drawn; i < HandSize; ++i) {
            main *= unseen - i;
        }
        // The other hands draw from the full deck less the held cards: 49 * 48 ways for two drawn,
        // times 52 * 51 * 50 here, gives 311875200 for each draw count.
        int64_t display = 1;
        for (int i = 0; i < HandSize - drawn; ++i) {
            display *= cardCount - i;
        }
        column.mainScale[static_cast<size_t>(drawn)] = main;
        column.displayScale[static_cast<size_t>(drawn)] = display;
    }
    const WideInt mainDenominator = column.mainScale[0];
    const WideInt displayDenominator = column.displayScale[0];
    column.displays = hands > 1;
    // With denominators M and D, a round is main / M + (hands - 1) * display / D, or (main * D +
    // (hands - 1) * display * M) / (M * D). With a single hand the display part drops out and M
    // alone remains.
    const WideInt mainWeight = column.displays ? displayDenominator : 1;
    const WideInt displayWeight = column.displays ? (hands - 1) * mainDenominator : 0;
    for (size_t drawn = 0; drawn <= HandSize; ++drawn) {
        column.mainValue[drawn] = column.mainScale[drawn] * mainWeight;
        column.displayValue[drawn] = column.displayScale[drawn] * displayWeight;
    }
    column.denominatorPerRound = mainDenominator * (column.displays ? displayDenominator : 1);
    return column;
}

PaytableSolver::Sums PaytableSolver::SumHolds(const Cards& sorted, const Column& column) const {
    Sums sums;
    const std::array<int64_t, CardSubsets::SubsetCount> tally = column.tally.All(sorted);
    // Inclusion and exclusion over the discards: the main hand never draws a card it was dealt.
    std::array<int64_t, CardSubsets::SubsetCount> unseen = tally;
    // Each pass takes one dealt card and subtracts the hands that hold it from the masks that lack
    // it. A mask is left with the pays of hands holding exactly those dealt cards: for 01111 that
    // is tally[01111] - tally[11111], the dealt hand itself taken out.
    for (unsigned bit = 1; bit < CardSubsets::SubsetCount; bit <<= 1U) {
        for (unsigned mask = 0; mask < CardSubsets::SubsetCount; ++mask) {
            if ((mask & bit) == 0) {
                unseen[mask] -= unseen[mask | bit];
            }
        }
    }
    for (unsigned mask = 0; mask < CardSubsets::SubsetCount; ++mask) {
        // The tally counts a set once, but its k drawn cards can come in k! orders, and the
        // denominators count ordered draws.
        const int64_t orders = factorials[static_cast<size_t>(HandSize - CardSubsets::SizeOf(mask))];
        sums.setMain[mask] = orders * unseen[mask];
        sums.setDisplay[mask] = orders * tally[mask];
    }
    std::array<unsigned, SuitCount> royalHeld{};
    for (size_t j = 0; j < sorted.size(); ++j) {
        const auto card = static_cast<size_t>(sorted[j]);
        const int rank = cardRank[card];
        const bool royal = rank >= TenRank && rank <= AceRank;
        // The place from the left where the card belongs in an ordered royal, 0 for the Ten to 4
        // for the Ace, or -1.
        sums.royalPlace[j] = static_cast<int8_t>(royal ? rank - TenRank : -1);
        royalHeld[static_cast<size_t>(cardSuit[card])] |= royal ? 1U << j : 0U;
    }
    if (!column.paysForOrder) {
        return sums;
    }
    // One ordered draw of each reachable royal completes it in place; the rest of its orders pay as a set.
    for (size_t suit = 0; suit < SuitCount; ++suit) {
        const int64_t extra = column.orderExtra[suit];
        if (extra == 0) {
            continue;
        }
        const unsigned held = royalHeld[suit];
        // Holding nothing leaves no card out of place, so its bonus goes straight into the set
        // sums. The main hand can reach the royal only if none of its cards was dealt; the other
        // hands can draw discards again.
        sums.setDisplay[0] += extra;
        sums.setMain[0] += held == 0 ? extra : 0;
        // Visits the nonempty subsets of the dealt royal cards: for 1010 they are 1010, 1000 and
        // 0010. The main hand needs them all held, since a discarded one does not come back.
        for (unsigned mask = held; mask != 0; mask = (mask - 1) & held) {
            sums.orderDisplay[mask] += extra;
            sums.orderMain[mask] += mask == held ? extra : 0;
        }
    }
    return sums;
}

PaytableSolver::Holds PaytableSolver::ValueHolds(const Cards& sorted, const Column& column) const {
    const Sums sums = SumHolds(sorted, column);
    Holds holds;
    holds.royalPlace = sums.royalPlace;
    for (unsigned mask = 0; mask < CardSubsets::SubsetCount; ++mask) {
        const auto drawn = static_cast<size_t>(HandSize - CardSubsets::SizeOf(mask));
        // Scaled this way, holds with different draw counts compare directly. For a hand kept
        // whole in a one-hand game, the value over denominatorPerRound is the hand's own pay.
        holds.value[mask] = sums.setMain[mask] * column.mainValue[drawn];
        holds.orderBonus[mask] = sums.orderMain[mask] * column.mainValue[drawn];
        if (column.displays) {
            holds.value[mask] += sums.setDisplay[mask] * column.displayValue[drawn];
            holds.orderBonus[mask] += sums.orderDisplay[mask] * column.displayValue[drawn];
        }
    }
    return holds;
}

// Sets bit j when sorted card j lies where an ordered royal wants it. A hold earns its order bonus
// when all its cards are among these bits.
unsigned PaytableSolver::RoyalPlacesKept(const std::array<int8_t, HandSize>& royalPlace,
                                         const Cards& positions) {
    unsigned kept = 0;
    for (size_t j = 0; j < positions.size(); ++j) {
        kept |= royalPlace[j] == positions[j] ? 1U << j : 0U;
    }
    return kept;
}

// Adds up the value of the best hold in each of the 120 screen orders, since the best choice can
// change when royal cards lie in place.
WideInt PaytableSolver::SumOverOrders(const Holds& holds) {
    const WideInt best = *std::ranges::max_element(holds.value);
    std::array<unsigned, CardSubsets::SubsetCount> ordered{};
    size_t orderedCount = 0;
    WideInt unordered = holds.value[0];
    WideInt bestInOrder = best;
    for (unsigned mask = 1; mask < CardSubsets::SubsetCount; ++mask) {
        if (holds.orderBonus[mask] == 0) {
            unordered = std::max(unordered, holds.value[mask]);
        } else {
            ordered[orderedCount++] = mask;
            bestInOrder = std::max(bestInOrder, holds.value[mask] + holds.orderBonus[mask]);
        }
    }
    const std::span<const unsigned> inOrder(ordered.data(), orderedCount);
    // If the bonuses only raise values and the highest raised one does not pass the plain best,
    // that best stands in each order. A negative bonus could lower the best hold itself, so then
    // the orders are tried one by one.
    const bool bonusesRaise =
        std::ranges::all_of(inOrder, [&holds](unsigned mask) { return holds.orderBonus[mask] > 0; });
    // Most deals: no order of the cards changes the best hold.
    if (inOrder.empty() || (bonusesRaise && bestInOrder <= best)) {
        return best * RoyalOrders;
    }
    WideInt sum = 0;
    for (const Cards& order : AllOrders()) {
        const unsigned kept = RoyalPlacesKept(holds.royalPlace, order);
        WideInt bestHere = unordered;
        for (const unsigned mask : inOrder) {
            const bool inPlace = (mask & ~kept) == 0;
            bestHere = std::max(bestHere, holds.value[mask] + (inPlace ? holds.orderBonus[mask] : 0));
        }
        sum += bestHere;
    }
    return sum;
}

ExactReturn PaytableSolver::Return(int coins, int hands) const {
    if (coins < 1 || coins > MaxCoins || hands < 1 || hands > MaxHands || cardCount == 0) {
        spdlog::error("No return for {} coins on {} hands; it reads as 0", coins, hands);
        return {};
    }
    const Column column = MakeColumn(coins, hands);
    WideInt total = 0;
    for (const Deal& deal : Deals()) {
        total += SumOverOrders(ValueHolds(deal.cards, column)) * deal.weight;
    }
    // The total ran over the hands and their 120 orders in units of a round's denominator;
    // dividing by the coins bet as well makes it a return per coin. The fraction is not reduced.
    const WideInt bets = WideInt{coins} * hands;
    return {total, WideInt{CardSubsets::Binomial(cardCount, HandSize)} * RoyalOrders *
                       column.denominatorPerRound * bets};
}

bool PaytableSolver::ValidDeal(const Dealt& dealt) const {
    for (size_t i = 0; i < dealt.size(); ++i) {
        if (dealt[i] < 0 || dealt[i] >= cardCount ||
            std::find(dealt.begin(), dealt.begin() + static_cast<std::ptrdiff_t>(i), dealt[i]) !=
                dealt.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
    }
    return true;
}

// Sorts the cards and records where each lay: dealt {30, 4, 17, 9, 50} gives positions {1, 3, 2,
// 0, 4} and sorted {4, 9, 17, 30, 50}.
Cards PaytableSolver::SortDealt(const Dealt& dealt, Cards& positions) const {
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::sort(positions, [&dealt](int a, int b) {
        return dealt[static_cast<size_t>(a)] < dealt[static_cast<size_t>(b)];
    });
    Cards sorted{};
    for (size_t j = 0; j < sorted.size(); ++j) {
        sorted[j] = dealt[static_cast<size_t>(positions[j])];
    }
    return sorted;
}

// Moves a hold from sorted cards to screen places: with positions {1, 3, 2, 0, 4}, mask 00011
// becomes 01010, places 1 and 3.
unsigned PaytableSolver::ToPositions(unsigned sortedMask, const Cards& positions) {
    unsigned held = 0;
    for (size_t j = 0; j < positions.size(); ++j) {
        held |= (sortedMask & (1U << j)) != 0 ? 1U << static_cast<unsigned>(positions[j]) : 0U;
    }
    return held;
}

// Gives unscaled sums of pays over the ordered draws, indexed by the screen places held: first for
// the main hand, then for a hand that can redraw the discards. A refused request yields zeros.
std::array<PaytableSolver::DrawSums, CardSubsets::SubsetCount>
PaytableSolver::HoldDrawSums(const Dealt& dealt, int coins) const {
    std::array<DrawSums, CardSubsets::SubsetCount> byPositions{};
    if (cardCount == 0 || coins < 1 || coins > MaxCoins || !ValidDeal(dealt)) {
        spdlog::error("Draw sums were asked of a hand that is not five deck cards; they read as 0");
        return byPositions;
    }
    Cards positions{};
    const Cards sorted = SortDealt(dealt, positions);
    const Sums sums = SumHolds(sorted, MakeColumn(coins, 1));
    const unsigned kept = RoyalPlacesKept(sums.royalPlace, positions);
    for (unsigned mask = 0; mask < CardSubsets::SubsetCount; ++mask) {
        const bool inPlace = (mask & ~kept) == 0;
        byPositions[ToPositions(mask, positions)] = {
            sums.setMain[mask] + (inPlace ? sums.orderMain[mask] : 0),
            sums.setDisplay[mask] + (inPlace ? sums.orderDisplay[mask] : 0)};
    }
    return byPositions;
}

WideInt PaytableSolver::BestOverOrders(const Dealt& dealt, int coins, int hands) const {
    if (cardCount == 0 || coins < 1 || coins > MaxCoins || hands < 1 || hands > MaxHands ||
        !ValidDeal(dealt)) {
        spdlog::error(
            "A deal's value was asked of a hand that is not five deck cards, or of a bet out of range");
        return 0;
    }
    Cards positions{};
    // The result covers the 120 orders, so the places the cards lay in are not used; it takes 120
    // * denominatorPerRound to turn it into coins.
    return SumOverOrders(ValueHolds(SortDealt(dealt, positions), MakeColumn(coins, hands)));
}

std::vector<PaytableSolver::HoldValue> PaytableSolver::RankHolds(const Dealt& dealt, int coins,
                                                                 int hands) const {
    if (cardCount == 0 || coins < 1 || coins > MaxCoins || hands < 1 || hands > MaxHands ||
        !ValidDeal(dealt)) {
        spdlog::error("Holds were asked of a hand that is not five deck cards, or of a bet out of range");
        return {};
    }
    Cards positions{};
    const Cards sorted = SortDealt(dealt, positions);
    const Column column = MakeColumn(coins, hands);
    const Holds holds = ValueHolds(sorted, column);
    const unsigned kept = RoyalPlacesKept(holds.royalPlace, positions);
    std::vector<HoldValue> ranked;
    for (unsigned mask = 0; mask < CardSubsets::SubsetCount; ++mask) {
        const bool inPlace = (mask & ~kept) == 0;
        ranked.push_back({ToPositions(mask, positions),
                          holds.value[mask] + (inPlace ? holds.orderBonus[mask] : 0),
                          column.denominatorPerRound});
    }
    // Leftmost: the lowest held position decides first, then the next.
    const auto leftFirst = [](unsigned positionsHeld) {
        // Mirrors the five bits so that a plain comparison prefers the left: places 0 and 3 give
        // 10010 = 18, places 1 and 2 give 01100 = 12, and the first wins.
        unsigned reversed = 0;
        for (unsigned i = 0; i < HandSize; ++i) {
            reversed |= (positionsHeld & (1U << i)) != 0 ? 1U << (HandSize - 1 - i) : 0U;
        }
        return reversed;
    };
    std::ranges::sort(ranked, [&leftFirst](const HoldValue& a, const HoldValue& b) {
        if (a.value != b.value) {
            return a.value > b.value;
        }
        // On equal value the hold with fewer cards goes first. No two masks mirror alike, so no
        // ties remain and the ranking is the same each time.
        const int sizeA = CardSubsets::SizeOf(a.positions);
        const int sizeB = CardSubsets::SizeOf(b.positions);
        if (sizeA != sizeB) {
            return sizeA < sizeB;
        }
        return leftFirst(a.positions) > leftFirst(b.positions);
    });
    return ranked;
}
