#include "poker/rules/PreparedHand.h"

#include <algorithm>

namespace {

constexpr int NaturalIndexCount = 52;

int EvaluatorIndex(const Card& card) {
    return card.IsWild() ? PreparedHand::WildIndex
                         : static_cast<int>(card.suit) + static_cast<int>(card.value);
}

int RankOf(int index) {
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
    return PreparedHand(raw);
}

PreparedHand::PreparedHand(const std::array<int, HandSize>& handRaw)
    : raw(handRaw), wildCount(static_cast<int>(std::ranges::count(handRaw, WildIndex))) {
    ordered = raw;
    std::ranges::sort(ordered);
    std::ranges::transform(ordered, ranksSuitMajor.begin(), RankOf);
    ranks = ranksSuitMajor;
    std::ranges::sort(ranks);
}
