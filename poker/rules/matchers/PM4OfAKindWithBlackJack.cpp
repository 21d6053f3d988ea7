#include "poker/rules/matchers/PM4OfAKindWithBlackJack.h"

PM4OfAKindWithBlackJack::PM4OfAKindWithBlackJack() : PokerUnion(FOUR_OF_A_KIND_WITH_BLACK_JACK) {}

bool PM4OfAKindWithBlackJack::isUnion(const PreparedHand& hand) const {
    // r1 and r2 always belong to the four, so neither may be a Jack.
    const auto r = hand.modHand();
    const int jack = static_cast<int>(Value::Jack);
    return hand.currNumberOfWildCards() == 0 && IsNaturalFourOfAKind(hand) &&
           ContainsBlackJack(hand.handRaw()) && r[1] != jack && r[2] != jack;
}

std::string_view PM4OfAKindWithBlackJack::ToString() const {
    return "PM4OfAKindWithBlackJack";
}
