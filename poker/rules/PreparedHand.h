#pragma once

#include "poker/rules/Card.h"

#include <array>
#include <optional>
#include <span>

// The integer views of one five-card hand that the hand matchers read. A natural card is written as its
// evaluator index (suit + value, 0..51), a wild card as WildIndex.
class PreparedHand final {
public:
    static constexpr int HandSize = 5;
    static constexpr int WildIndex = 999;
    static constexpr int RanksPerSuit = 13;

    // None unless the hand holds exactly five different dealable cards.
    static std::optional<PreparedHand> FromCards(std::span<const Card* const> hand);
    // None unless the hand holds exactly five entries, each 0..51 or WildIndex, no natural card twice.
    static std::optional<PreparedHand> FromIndices(std::span<const int> hand);
    // The first card that the hand holds twice, or none. Cards are the same when their poker numbers are,
    // so a Joker is one card whatever its suit.
    static const Card* RepeatedCard(std::span<const Card* const> hand);

    int currNumberOfWildCards() const { return wildCount; }
    // Position order, left to right.
    std::span<const int> handRaw() const { return raw; }
    // Ascending, the wild cards last.
    std::span<const int> orderedHand() const { return ordered; }
    // The real cards: suit-major, by rank within a suit.
    std::span<const int> orderedHandNoDeuces() const { return std::span(ordered).first(RealCount()); }
    // Ranks (index mod 13) ascending, the wild cards last.
    std::span<const int> modHand() const { return ranks; }
    // Ranks of the real cards in the order of orderedHandNoDeuces, not sorted by rank.
    std::span<const int> modHandNoDeuces() const { return std::span(ranksSuitMajor).first(RealCount()); }

private:
    explicit PreparedHand(const std::array<int, HandSize>& handRaw);
    size_t RealCount() const { return static_cast<size_t>(HandSize - wildCount); }

    std::array<int, HandSize> raw{};
    std::array<int, HandSize> ordered{};
    std::array<int, HandSize> ranks{};
    std::array<int, HandSize> ranksSuitMajor{};
    int wildCount = 0;
};
