#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PreparedHand.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// A category of winning hand: its display name and the rule that decides whether a prepared hand belongs to
// it. The class name (ToString) identifies the category's row in a paytable.
class PokerUnion {
public:
    static constexpr std::string_view NONE = "NONE";
    static constexpr std::string_view ROYAL_FLUSH = "ROYAL FLUSH";
    static constexpr std::string_view STRAIGHT_FLUSH = "STRAIGHT FLUSH";
    static constexpr std::string_view ROYAL_FLUSH_NO_DEUCES = "ROYAL FLUSH NO DEUCES";
    static constexpr std::string_view FLUSH = "FLUSH";
    static constexpr std::string_view ROYAL_FLUSH_WITH_DEUCES = "ROYAL FLUSH W/ DEUCES";
    static constexpr std::string_view SEQUENTIAL_ROYAL_FLUSH = "SEQUENTIAL ROYAL FLUSH";
    static constexpr std::string_view NATURAL_ROYAL_FLUSH = "NATURAL ROYAL FLUSH";
    static constexpr std::string_view ROYAL_FLUSH_WITH_JOKER = "ROYAL FLUSH W/ JOKER";
    static constexpr std::string_view HI_ROYAL_FLUSH = "HI ROYAL FLUSH";
    static constexpr std::string_view LO_ROYAL_FLUSH = "LO ROYAL FLUSH";
    static constexpr std::string_view WILD_ROYAL_WITH_DEUCE = "WILD ROYAL W/ DEUCE";
    static constexpr std::string_view WILD_ROYAL_WITH_2S = "WILD ROYAL W/2s";
    static constexpr std::string_view WILD_ROYAL_FLUSH = "WILD ROYAL FLUSH";
    static constexpr std::string_view FIVE_OF_A_KIND = "5 OF A KIND";
    static constexpr std::string_view FULL_HOUSE = "FULL HOUSE";
    static constexpr std::string_view STRAIGHT = "STRAIGHT";
    static constexpr std::string_view THREE_OF_A_KIND = "3 OF A KIND";
    static constexpr std::string_view TWO_PAIR = "TWO PAIR";
    static constexpr std::string_view JACKS_OR_BETTER = "JACKS OR BETTER";
    static constexpr std::string_view TENS_OR_BETTER = "TENS OR BETTER";
    static constexpr std::string_view FOUR_DEUCES_WITH_ACE = "FOUR DEUCES W/ ACE";
    static constexpr std::string_view FOUR4_DEUCES_WITH_ACE = "4 DEUCES W/ ACE";
    static constexpr std::string_view FOUR4_DEUCES_PLUS_ACE = "4 DEUCES PLUS ACE";
    static constexpr std::string_view FOUR_DEUCES = "FOUR DEUCES";
    static constexpr std::string_view FIVE_OF_A_KIND_WITH_ONE_DEUCE = "5 OF A KIND W/ 1 DEUCE";
    static constexpr std::string_view FOUR_OF_A_KIND = "4 OF A KIND";
    static constexpr std::string_view FIVE_ACES = "FIVE ACES";
    static constexpr std::string_view FIVE5_ACES = "5 ACES";
    static constexpr std::string_view FIVE_TRHEE_FOUR_FIVE = "FIVE 3,4,5";
    static constexpr std::string_view FIVE_SIX_K = "FIVE 6-K";
    static constexpr std::string_view KINGS_OR_BETTER = "KINGS OR BETTER";
    static constexpr std::string_view FOUR_2s_THRU_10s = "FOUR 2s THRU 10s";
    static constexpr std::string_view FOUR4_DEUCES = "4 DEUCES";
    static constexpr std::string_view FOUR_FIVES_THRU_KINGS = "4 5s THRU KINGS";
    static constexpr std::string_view THREE_FIVES_THRU_KINGS_PLUS_ACE = "3 5s THRU KINGS PLUS ACE";
    static constexpr std::string_view FOUR_FIVES_THRU_KINGS_PLUS_ACE = "4 5s THRU KINGS PLUS ACE";
    static constexpr std::string_view FOUR_ACES_WITH_ANY_TWO_THREE_FOUR = "4 ACES W/ ANY 2,3,4";
    static constexpr std::string_view FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR = "4 2s, 3s, 4s W/ ACE,2,3,4";
    static constexpr std::string_view FOUR_Js_Qs_Ks = "4 Js, Qs, Ks";
    static constexpr std::string_view FOUR_ACES = "4 ACES";
    static constexpr std::string_view FOUR_2s_3s_4s = "4 2s, 3s, 4s";
    static constexpr std::string_view FOUR4_2s_THRU_10s = "4 2s THRU 10s";
    static constexpr std::string_view FOUR4_5s_THRU_10s = "4 5s THRU 10s";
    static constexpr std::string_view FOUR_K_Q_J_WITH_ACE_K_Q_J = "4 K,Q,J W/ ACE,K,Q,J";
    static constexpr std::string_view FOUR_K_Q_J = "4 K,Q,J";
    static constexpr std::string_view FIVE_3s_4s_5s = "5 3s, 4s, 5s";
    static constexpr std::string_view FIVE_6s_THRU_KINGS = "5 6s THRU KINGS";
    static constexpr std::string_view FOUR_ACES_WITH_KQJ = "4 ACES W/ K,Q,J";
    static constexpr std::string_view FOUR_ACES_WITH_ANY_JQK = "4 ACES W/ ANY J,Q,K";
    static constexpr std::string_view FOUR_ACES_WITH_JQK = "4 ACES W/ J,Q,K";
    static constexpr std::string_view FOUR_Js_Qs_Ks_WITH_J_Q_K_A = "4 Js, Qs, Ks W/ J,Q,K,A";
    static constexpr std::string_view FOUR_ACES_OR_8s = "4 ACES OR 8s";
    static constexpr std::string_view FOUR_SEVENS = "4 SEVENS";
    static constexpr std::string_view PAIR_OF_ACES = "PAIR OF ACES";
    static constexpr std::string_view FOUR_DEUCES_WITH_JOKER = "4 DEUCES W/ JOKER";
    static constexpr std::string_view FOUR_2s_3s_4s_WITH_BLACK_JACK = "4 2s, 3s, 4s W/ BLACK JACK";
    static constexpr std::string_view FOUR_ACES_WITH_BLACK_JACK = "4 ACES W/ BLACK JACK";
    static constexpr std::string_view FOUR_OF_A_KIND_WITH_BLACK_JACK = "4 OF A KIND W/ BLACK JACK";
    static constexpr std::string_view FOUR_ACES_OR_JACKS = "4 ACES OR JACKS";

    PokerUnion() = default;
    virtual ~PokerUnion() = default;
    // Matchers are shared through pointers; a copy would slice.
    PokerUnion(const PokerUnion&) = delete;
    PokerUnion& operator=(const PokerUnion&) = delete;

    // Does the hand belong to this category. The base accepts nothing.
    virtual bool isUnion(const PreparedHand& hand) const;
    // The class name, the key of the category's paytable row.
    virtual std::string_view ToString() const;
    const std::string& GetName() const { return combinationName; }

protected:
    using Value = Card::Value;

    explicit PokerUnion(std::string_view name) : combinationName(name) {}

    static int GetNumberOfCardsByValue(Card::Value value, std::span<const int> hand);
    // The Jack of spades (index 9) or of clubs (48).
    static bool ContainsBlackJack(std::span<const int> hand);
    static bool IsFlush(const PreparedHand& hand);
    // Real ranks all different within a span of five, the Ace high or low; no wrap past the Ace.
    static bool IsStraight(const PreparedHand& hand);
    // The real cards lie in the Ten-to-Ace block of one suit.
    static bool IsRoyalFlush(const PreparedHand& hand);

    static constexpr std::array<Card::Value, 16> GetCardValues();
    static constexpr std::array<Card::Suit, 4> GetCardSuites();

    // n(v): the real cards of one rank; a wild card never counts.
    static int CountOf(const PreparedHand& hand, Card::Value value);
    // Some rank from `first` to `last` whose count n(v) passes `test`.
    template <typename Test>
    static bool SomeValueBetween(const PreparedHand& hand, Card::Value first, Card::Value last,
                                 const Test& test) {
        for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
            if (test(CountOf(hand, static_cast<Card::Value>(value)))) {
                return true;
            }
        }
        return false;
    }
    // Four equal neighbours among the sorted ranks; callers decide what the wild cards may do.
    static bool IsNaturalFourOfAKind(const PreparedHand& hand);
    // Two pairs of equal neighbours among the sorted ranks; two wild cards stand last and make one pair.
    static bool HasTwoPairPattern(const PreparedHand& hand);
    // Two equal neighbours above `bound` in the ranks, or two wild cards, or one wild card with a real card
    // above `bound`.
    static bool IsPairAbove(const PreparedHand& hand, Card::Value bound);
    // The rule of a category that was never finished: it warns and accepts nothing.
    static bool NotImplemented();

    std::string combinationName;

private:
    static bool IsLowAceStraight(const PreparedHand& hand);
    static bool AllInOneSuitBlock(std::span<const int> indices);

    // The Ten-to-Ace blocks by evaluator index; the names do not follow the suits.
    static constexpr std::array<int, 5> club_rflush{8, 9, 10, 11, 12};
    static constexpr std::array<int, 5> diamonds_rflush{21, 22, 23, 24, 25};
    static constexpr std::array<int, 5> hearts_rflush{34, 35, 36, 37, 38};
    static constexpr std::array<int, 5> spades_rflush{47, 48, 49, 50, 51};
};

constexpr std::array<Card::Value, 16> PokerUnion::GetCardValues() {
    std::array<Card::Value, 16> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<Card::Value>(i);
    }
    return values;
}

constexpr std::array<Card::Suit, 4> PokerUnion::GetCardSuites() {
    return {Card::Suit::Spade, Card::Suit::Heart, Card::Suit::Diamond, Card::Suit::Club};
}
