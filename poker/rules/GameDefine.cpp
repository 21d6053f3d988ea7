/*
 * Looks up the paytable key of a level index and composes the sprite name of a card, keeping no
 * state between calls.
 */
#include "poker/rules/GameDefine.h"

namespace {

std::string_view SuitSuffix(Card::Suit suit) {
    switch (suit) {
    case Card::Suit::Spade:
        return "_b";
    case Card::Suit::Heart:
        return "_a";
    case Card::Suit::Diamond:
        return "_c";
    case Card::Suit::Club:
        return "_d";
    }
    return "";
}

// A King gives 11 + 2 = 13, while the Ace is 1 instead of 14. The Joker is answered by the caller
// and does not get here.
std::string RankText(Card::Value value) {
    if (value == Card::Value::Ace) {
        return "1";
    }
    if (value == Card::Value::WildTwo) {
        return "16";
    }
    return std::to_string(static_cast<int>(value) + 2);
}

} // namespace

std::optional<std::string_view> GameDefine::GetVPModeName(int usedIndex) {
    // Compared while still signed, since the cast below would turn a negative index into a huge
    // position.
    if (usedIndex < 0 || usedIndex >= static_cast<int>(Grid.size())) {
        return std::nullopt;
    }
    return Grid[static_cast<size_t>(usedIndex)];
}

std::string GameDefine::GetPokerSpritePath(const Card& card) {
    std::string name(PokerPathHead);
    if (card.value == Card::Value::Joker) {
        return name + "15_b";
    }
    return name + RankText(card.value) + std::string(SuitSuffix(card.suit));
}
