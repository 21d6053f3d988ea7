/*
 * Counts the Aces by rank, then looks for a black Jack by index, since ranks alone do not show the
 * suit.
 */
#include "poker/rules/matchers/PM4AcesWithBlackJack.h"

PM4AcesWithBlackJack::PM4AcesWithBlackJack() : PokerUnion(FOUR_ACES_WITH_BLACK_JACK) {}

bool PM4AcesWithBlackJack::isUnion(const PreparedHand& hand) const {
    return CountOf(hand, Value::Ace) == 4 && ContainsBlackJack(hand.handRaw());
}

std::string_view PM4AcesWithBlackJack::ToString() const {
    return "PM4AcesWithBlackJack";
}
