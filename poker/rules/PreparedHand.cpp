/*
 * Turns five cards or five indices into the sorted views that the matchers read. Both factories
 * reject bad input with nullopt before they reach the private constructor, so an existing
 * PreparedHand has five valid entries and no repeated natural card. The constructor then derives
 * every view once from the raw order.
 */
#include "poker/rules/PreparedHand.h"

#include <algorithm>

namespace {

constexpr int NaturalIndexCount = 52;

int EvaluatorIndex(const Card& card) {
    return card.IsWild() ? PreparedHand::WildIndex
                         : static_cast<int>(card.suit) + static_cast<int>(card.value);
}

int RankOf(int index) {
    // The wild index must pass through unchanged: 999 % 13 is 11, which would read as a King.
    return index == PreparedHand::WildIndex ? index : index % PreparedHand::RanksPerSuit;
}

} // namespace

std::optional<PreparedHand> PreparedHand::FromCards(std::span<const Card* const> hand) {
    if (hand.size() != HandSize) {
        return std::nullopt;
    }
    std::array<int, HandSize> raw{};
    for (size_t i = 0; i < raw.size(); ++i) {
        if (hand[i] == nullptr || !hand[i]->IsDealable()) {
            return std::nullopt;
        }
        raw[i] = EvaluatorIndex(*hand[i]);
    }
    // Compared on the cards themselves, because in raw all wild cards have become the same 999.
    if (RepeatedCard(hand) != nullptr) {
        return std::nullopt;
    }
    return PreparedHand(raw);
}

std::optional<PreparedHand> PreparedHand::FromIndices(std::span<const int> hand) {
    if (hand.size() != HandSize) {
        return std::nullopt;
    }
    const bool valid = std::ranges::all_of(
        hand, [](int index) { return index == WildIndex || (index >= 0 && index < NaturalIndexCount); });
    if (!valid) {
        return std::nullopt;
    }
    std::array<int, HandSize> raw{};
    std::ranges::copy(hand, raw.begin());
    // Every wild card reads as WildIndex, so only natural cards can be told apart here; WildIndex sorts last,
    // so a repeated natural card is the first repeat found.
    std::array<int, HandSize> sorted = raw;
    std::ranges::sort(sorted);
    const auto repeat = std::ranges::adjacent_find(sorted);
    // {3, 999, 999, 3, 7} sorts to {3, 3, 7, 999, 999} and is rejected for the 3; two wild cards
    // alone are accepted.
    if (repeat != sorted.end() && *repeat != WildIndex) {
        return std::nullopt;
    }
    return PreparedHand(raw);
}

const Card* PreparedHand::RepeatedCard(std::span<const Card* const> hand) {
    for (size_t i = 0; i < hand.size(); ++i) {
        for (size_t j = i + 1; j < hand.size(); ++j) {
            if (hand[i] != nullptr && hand[j] != nullptr && hand[i]->PokerNumber == hand[j]->PokerNumber) {
                return hand[i];
            }
        }
    }
    return nullptr;
}

PreparedHand::PreparedHand(const std::array<int, HandSize>& handRaw)
    : raw(handRaw), wildCount(static_cast<int>(std::ranges::count(handRaw, WildIndex))) {
    ordered = raw;
    std::ranges::sort(ordered);
    // Ranks are taken after sorting by index, so both rank views keep the wild cards last, as the
    // NoDeuces views require. {39, 999, 0, 13, 5} gives ranksSuitMajor {0, 5, 0, 0, 999} and ranks
    // {0, 0, 0, 5, 999}.
    std::ranges::transform(ordered, ranksSuitMajor.begin(), RankOf);
    ranks = ranksSuitMajor;
    std::ranges::sort(ranks);
}
