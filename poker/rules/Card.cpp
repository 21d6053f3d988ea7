/*
 * Derives a card's two numeric identities, the poker number and the one-byte code, from suit and
 * value when the card is built. An unknown suit or value is not refused: the card still gets a
 * poker number, but its code becomes NotDealableCode, which is what IsDealable tests.
 * PokerNumToCard goes the other way, splitting a poker number into rank and suit digit and
 * building through the same constructor. Names fall back to the plain number when suit or value is
 * unknown.
 */
#include "poker/rules/Card.h"

#include <array>

namespace {

// ValueName indexes this by Card::Value, so the order must follow the enum.
constexpr std::array<std::string_view, 16> valueNames{"Two",   "Three", "Four",    "Five",   "Six",   "Seven",
                                                      "Eight", "Nine",  "Ten",     "Jack",   "Queen", "King",
                                                      "Ace",   "Joker", "WildTwo", "Nothing"};

constexpr int AceRankPart = 10;
constexpr int WildTwoRankPart = 160;

} // namespace

Card::Card(Suit suit, Value value)
    : PokerNumber(PokerNumberOf(suit, value)), suit(suit), value(value), code(CodeOf(suit, value)) {}

uint8_t Card::CodeOf(Suit suit, Value value) {
    // Tested before the Joker, so a Joker of an unknown suit is not dealable either.
    if (SuitCode(suit) == 0 || static_cast<int>(value) < static_cast<int>(Value::Two) ||
        static_cast<int>(value) > static_cast<int>(Value::WildTwo)) {
        return NotDealableCode;
    }
    if (value == Value::Joker) {
        return JokerCode;
    }
    const int suitBase = static_cast<int>(suit);
    if (value == Value::WildTwo) {
        // Dividing by 13 numbers the suits 0 to 3, so the wild deuces take codes 53 to 56; the
        // diamond one is 53 + 26 / 13 = 55.
        return static_cast<uint8_t>(FirstWildTwoCode + suitBase / static_cast<int>(Suit::Heart));
    }
    return static_cast<uint8_t>(suitBase + static_cast<int>(value));
}

int Card::CardToPokerNum(const Card& card) {
    return PokerNumberOf(card.suit, card.value);
}

int Card::PokerNumberOf(Suit suit, Value value) {
    if (value == Value::Joker) {
        return JokerPokerNumber;
    }
    int rankPart = 0;
    // The general formula would give the Ace 140; it ranks below the Two here, so the ace of
    // spades is 10 + 2 = 12.
    if (value == Value::Ace) {
        rankPart = AceRankPart;
    } else if (value == Value::WildTwo) {
        rankPart = WildTwoRankPart;
    } else {
        rankPart = static_cast<int>(value) * 10 + 20;
    }
    return rankPart + SuitCode(suit);
}

Card Card::PokerNumToCard(int number) {
    const int rank = number / 10;
    const int digit = number % 10;
    Value value = Value::Nothing;
    if (rank == 1) {
        value = Value::Ace;
    } else if (rank == 15) {
        value = Value::Joker;
    } else if (rank == 16) {
        value = Value::WildTwo;
    } else {
        // Undoes value * 10 + 20: 133 has rank 13 and digit 3, giving value 11, the king of
        // diamonds. Rank 0 gives value -2, hence a card that is not dealable.
        value = static_cast<Value>(rank - 2);
    }
    Suit suit = Suit::Club;
    if (digit == 1) {
        suit = Suit::Heart;
    } else if (digit == 2) {
        suit = Suit::Spade;
    } else if (digit == 3) {
        suit = Suit::Diamond;
    }
    return Card(suit, value);
}

std::string Card::GetName() const {
    return SuitName(suit) + "_" + ValueName(value);
}

bool Card::IsDealable() const {
    return code != NotDealableCode;
}

std::string Card::SuitName(Suit suit) {
    switch (suit) {
    case Suit::Spade:
        return "Spade";
    case Suit::Heart:
        return "Heart";
    case Suit::Diamond:
        return "Diamond";
    case Suit::Club:
        return "Club";
    }
    return std::to_string(static_cast<int>(suit));
}

std::string Card::ValueName(Value value) {
    // A negative value becomes a huge index, so one bounds test covers both ends.
    const auto index = static_cast<size_t>(value);
    if (index < valueNames.size()) {
        return std::string(valueNames[index]);
    }
    return std::to_string(static_cast<int>(value));
}

int Card::SuitCode(Suit suit) {
    switch (suit) {
    case Suit::Heart:
        return 1;
    case Suit::Spade:
        return 2;
    case Suit::Diamond:
        return 3;
    case Suit::Club:
        return 4;
    }
    return 0;
}
