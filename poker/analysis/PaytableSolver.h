#pragma once

#include "poker/analysis/CardSubsets.h"
#include "poker/analysis/ExactReturn.h"
#include "poker/analysis/SubsetTally.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class PayoutConfig;

// The exact play of one paytable under optimal holds. Every five-card hand of its deck is classified once,
// by the paytable's own rows; a coin column's pays are then tallied over every set of cards, and each
// distinct dealt hand (suits the rows treat alike are folded together) values its 32 holds from those
// tallies. The main hand draws from the cards it has not seen; each further hand draws from its own deck
// less the held cards. Where a row pays for the cards' order (Ten to Ace from left to right), the deal's
// order is uniform, held cards keep their places and drawn cards fill the gaps in random order.
class PaytableSolver final {
public:
    static constexpr int HandSize = CardSubsets::HandSize;
    static constexpr int MaxHands = 50;
    static constexpr int MaxCoins = 5;

    // Five deck indices in screen order, left to right.
    using Dealt = std::array<int, HandSize>;

    // Pays summed over every ordered draw that fills a hold's gaps.
    struct DrawSums {
        int64_t main = 0;
        int64_t display = 0;
    };
    // One hold: bit i keeps screen position i. `value` over `denominator` is its expected pay in coins for
    // the round, over all the hands in play.
    struct HoldValue {
        unsigned positions = 0;
        WideInt value = 0;
        WideInt denominator = 1;

        double Coins() const { return static_cast<double>(value) / static_cast<double>(denominator); }
    };

    // The paytable's columns are read as they stand; fill them first.
    explicit PaytableSolver(const PayoutConfig& paytable);

    // The return per coin bet under optimal holds, at `coins` (1 to 5) on `hands` hands (1 to 50).
    ExactReturn Return(int coins, int hands) const;
    // The 32 holds of a dealt hand, best first; a tie goes to the hold that keeps fewer cards, then to the
    // one whose kept cards stand further left. Empty for a hand that is not five different deck cards.
    std::vector<HoldValue> RankHolds(const Dealt& dealt, int coins, int hands) const;
    // The best hold's value over the round, summed over the 120 orders in which the dealt cards can stand:
    // what one dealt set adds to the return.
    WideInt BestOverOrders(const Dealt& dealt, int coins, int hands) const;
    // Each hold's draw sums, indexed by its screen-position mask; all zero for a hand that is not valid.
    std::array<DrawSums, CardSubsets::SubsetCount> HoldDrawSums(const Dealt& dealt, int coins) const;

    int CardCount() const { return cardCount; }
    // The distinct dealt hands that the return walks; suits alike fold many hands into one.
    size_t DistinctDeals() const { return Deals().size(); }
    int SuitClassCount() const;

private:
    static constexpr int SuitCount = 4;

    struct Deal {
        std::array<int, HandSize> cards{};
        uint32_t weight = 0;
    };
    // What one column pays and how a hold's sums become comparable values at a hand count.
    struct Column;
    // One dealt hand's draw sums by sorted-card mask: with the cards in no royal order, and the extra a
    // hold's draws earn when its cards stand in their royal places (Ten leftmost to Ace rightmost).
    struct Sums {
        std::array<int64_t, CardSubsets::SubsetCount> setMain{};
        std::array<int64_t, CardSubsets::SubsetCount> setDisplay{};
        std::array<int64_t, CardSubsets::SubsetCount> orderMain{};
        std::array<int64_t, CardSubsets::SubsetCount> orderDisplay{};
        std::array<int8_t, HandSize> royalPlace{};
    };
    // The same as values comparable across holds at one hand count.
    struct Holds {
        std::array<WideInt, CardSubsets::SubsetCount> value{};
        std::array<WideInt, CardSubsets::SubsetCount> orderBonus{};
        std::array<int8_t, HandSize> royalPlace{};
    };

    void ClassifyHands(const PayoutConfig& paytable);
    void FindOrderRows(const PayoutConfig& paytable);
    // The suit folding and the distinct deals, found on the first return asked: hold values need neither.
    const std::vector<Deal>& Deals() const;
    void FindSuitClasses() const;
    bool RowsKeptUnder(const std::array<int, SuitCount>& suits) const;
    void BuildSuitGroup() const;
    void CollectDeals() const;
    // Each card's image when the suits are renamed; none when the deck lacks an image.
    std::vector<int> MapCards(const std::array<int, SuitCount>& suits) const;
    int32_t PayOfRow(int row, int coins) const;

    Column MakeColumn(int coins, int hands) const;
    // Tallied on first use and kept: one dealt hand's holds are then read in microseconds.
    const SubsetTally& TallyFor(int coins) const;
    Sums SumHolds(const std::array<int, HandSize>& sorted, const Column& column) const;
    Holds ValueHolds(const std::array<int, HandSize>& sorted, const Column& column) const;
    // Sorts a valid dealt hand; `positions` gets each sorted card's screen position.
    std::array<int, HandSize> SortDealt(const Dealt& dealt, std::array<int, HandSize>& positions) const;
    // Bit j: sorted card j stands in its royal place.
    static unsigned RoyalPlacesKept(const std::array<int8_t, HandSize>& royalPlace,
                                    const std::array<int, HandSize>& positions);
    static unsigned ToPositions(unsigned sortedMask, const std::array<int, HandSize>& positions);
    // The best value summed over the 120 orders of the deal.
    static WideInt SumOverOrders(const Holds& holds);
    bool ValidDeal(const Dealt& dealt) const;

    int cardCount = 0;
    std::vector<int8_t> cardSuit;
    std::vector<int8_t> cardRank;
    std::vector<int> rowPays1To5;
    int rowCount = 0;
    std::vector<int8_t> handRows;
    // Per suit: the row of its Ten to Ace in royal order and in any other order; -2 when the deck lacks it.
    std::array<int, SuitCount> inOrderRow{};
    std::array<int, SuitCount> anyOrderRow{};
    std::array<std::array<int, HandSize>, SuitCount> royalCards{};
    mutable std::mutex talliesLock;
    mutable std::array<std::unique_ptr<const SubsetTally>, MaxCoins> tallies;
    mutable std::once_flag dealsFound;
    mutable std::array<int, SuitCount> suitClass{};
    mutable std::vector<std::vector<int>> suitGroup;
    mutable std::vector<Deal> deals;
};
