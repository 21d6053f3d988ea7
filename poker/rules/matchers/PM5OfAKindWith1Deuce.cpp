/*
 * Accepts four equal real cards completed by exactly one wild card.
 */
#include "poker/rules/matchers/PM5OfAKindWith1Deuce.h"

PM5OfAKindWith1Deuce::PM5OfAKindWith1Deuce() : PokerUnion(FIVE_OF_A_KIND_WITH_ONE_DEUCE) {}

bool PM5OfAKindWith1Deuce::isUnion(const PreparedHand& hand) const {
    const auto r = hand.modHand();
    // The count comes first because r[0] to r[3] are all real cards only with one wild card.
    return hand.currNumberOfWildCards() == 1 && r[0] == r[1] && r[1] == r[2] && r[2] == r[3];
}

std::string_view PM5OfAKindWith1Deuce::ToString() const {
    return "PM5OfAKindWith1Deuce";
}
