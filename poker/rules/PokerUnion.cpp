/*
 * Supplies the shared checks from which the matchers build their rules. A derived class overrides
 * isUnion and passes its PreparedHand, already validated and sorted, to these static helpers. Rank
 * checks read ranks and suit checks read evaluator indices; wild cards are either left out through
 * the NoDeuces views or met as the value 999. The helpers keep no state between calls.
 */
#include "poker/rules/PokerUnion.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace {

constexpr int TenRank = static_cast<int>(Card::Value::Ten);
constexpr int RoyalSpan = 4;

// Natural cards give 0 to 3. A wild card would give 999 / 13 = 76, a block of its own, so it must
// stay out of a suit comparison.
int SuitBlockOf(int index) {
    return index / PreparedHand::RanksPerSuit;
}

} // namespace

bool PokerUnion::isUnion(const PreparedHand& /*hand*/) const {
    return false;
}

std::string_view PokerUnion::ToString() const {
    return "PokerUnion";
}

int PokerUnion::GetNumberOfCardsByValue(Card::Value value, std::span<const int> hand) {
    return static_cast<int>(std::ranges::count(hand, static_cast<int>(value)));
}

// Needs evaluator indices such as handRaw; among ranks, 9 would be a Jack of any suit.
bool PokerUnion::ContainsBlackJack(std::span<const int> hand) {
    return std::ranges::any_of(hand, [](int index) { return index == 9 || index == 48; });
}

bool PokerUnion::AllInOneSuitBlock(std::span<const int> indices) {
    return std::ranges::all_of(
        indices, [&indices](int index) { return SuitBlockOf(index) == SuitBlockOf(indices.front()); });
}

bool PokerUnion::IsFlush(const PreparedHand& hand) {
    const int wilds = hand.currNumberOfWildCards();
    if (wilds == 0) {
        return AllInOneSuitBlock(hand.orderedHand());
    }
    // Up to three wild cards leave at least two real cards to agree on a suit; four or more are
    // rejected.
    return wilds <= 3 && AllInOneSuitBlock(hand.orderedHandNoDeuces());
}

bool PokerUnion::IsLowAceStraight(const PreparedHand& hand) {
    constexpr std::array lowRanks{Card::Value::Ace, Card::Value::Two, Card::Value::Three, Card::Value::Four,
                                  Card::Value::Five};
    const auto single = std::ranges::count_if(lowRanks, [&hand](Card::Value value) {
        return GetNumberOfCardsByValue(value, hand.modHandNoDeuces()) == 1;
    });
    // A rank held twice adds nothing, so the sum reaches five only when the real cards are all
    // different and lie from Ace to Five: Ace, Two, Four and two wild cards give 3 + 2.
    return single + hand.currNumberOfWildCards() == PreparedHand::HandSize;
}

bool PokerUnion::IsStraight(const PreparedHand& hand) {
    if (IsLowAceStraight(hand)) {
        return true;
    }
    const int wilds = hand.currNumberOfWildCards();
    const auto ranks = hand.modHand();
    if (wilds == 0) {
        for (size_t i = 1; i < ranks.size(); ++i) {
            if (ranks[i] != ranks[0] + static_cast<int>(i)) {
                return false;
            }
        }
        return true;
    }
    if (wilds >= 4) {
        return true;
    }
    // The wild cards become -1 and sort first; each may stand in for one missing rank of the run.
    std::array<int, PreparedHand::HandSize> walk{};
    std::ranges::transform(ranks, walk.begin(),
                           [](int rank) { return rank == PreparedHand::WildIndex ? -1 : rank; });
    std::ranges::sort(walk);
    auto position = static_cast<size_t>(wilds);
    int expected = walk[position] + 1;
    int spent = 0;
    // Each turn matches the next card or spends a wild card on a missing rank. Five, Six, Nine and
    // two wild cards walk {-1, -1, 3, 4, 7}: 4 matches, 5 and 6 are spent, 7 matches. A pair fails
    // because expected is already past its rank, so the wild cards run out. Unspent wild cards
    // extend an end of the run.
    while (position < walk.size() - 1) {
        if (walk[position + 1] == expected) {
            ++position;
        } else if (spent == wilds) {
            return false;
        } else {
            ++spent;
        }
        ++expected;
    }
    return true;
}

bool PokerUnion::IsRoyalFlush(const PreparedHand& hand) {
    const int wilds = hand.currNumberOfWildCards();
    const auto real = hand.orderedHandNoDeuces();
    if (wilds == 0) {
        return std::ranges::any_of(std::array{club_rflush, diamonds_rflush, hearts_rflush, spades_rflush},
                                   [&real](const auto& royal) { return std::ranges::equal(real, royal); });
    }
    if (wilds == PreparedHand::HandSize) {
        return true;
    }
    // For clubs the block is 39 + 8 = 47 to 51. No natural card occurs twice in a PreparedHand, so
    // the wild cards can fill exactly the places left open.
    return std::ranges::any_of(GetCardSuites(), [&real](Card::Suit suit) {
        const int low = static_cast<int>(suit) + TenRank;
        return std::ranges::all_of(real,
                                   [low](int index) { return index >= low && index <= low + RoyalSpan; });
    });
}

int PokerUnion::CountOf(const PreparedHand& hand, Card::Value value) {
    return GetNumberOfCardsByValue(value, hand.modHand());
}

bool PokerUnion::IsNaturalFourOfAKind(const PreparedHand& hand) {
    const auto r = hand.modHand();
    // In sorted ranks a four starts at the first or second place. Four wild cards are equal 999
    // entries and pass too.
    return (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) || (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]);
}

bool PokerUnion::HasTwoPairPattern(const PreparedHand& hand) {
    const auto r = hand.modHand();
    // The odd card stands last, first or in the middle, as in 3 3 7 9 9. A full house or four of a
    // kind also fits.
    return (r[0] == r[1] && r[2] == r[3]) || (r[1] == r[2] && r[3] == r[4]) || (r[0] == r[1] && r[3] == r[4]);
}

bool PokerUnion::IsPairAbove(const PreparedHand& hand, Card::Value boundValue) {
    const int bound = static_cast<int>(boundValue);
    const auto r = hand.modHand();
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        // The bound itself is excluded: a bound of Ten admits Jacks but not Tens.
        if (r[i] == r[i + 1] && r[i] > bound) {
            return true;
        }
    }
    const int wilds = hand.currNumberOfWildCards();
    if (wilds >= 2) {
        return true;
    }
    return wilds == 1 &&
           std::ranges::any_of(hand.modHandNoDeuces(), [bound](int rank) { return rank > bound; });
}

bool PokerUnion::NotImplemented() {
    spdlog::warn("Not jet implemented");
    return false;
}
