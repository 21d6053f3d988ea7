/*
 * Tests Aces and Jacks separately, each with all the wild cards added: J J J and one wild card
 * give 3 + 1.
 */
#include "poker/rules/matchers/PM4AcesOrJacks.h"

PM4AcesOrJacks::PM4AcesOrJacks() : PokerUnion(FOUR_ACES_OR_JACKS) {}

bool PM4AcesOrJacks::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    return CountOf(hand, Value::Ace) + wilds >= 4 || CountOf(hand, Value::Jack) + wilds >= 4;
}

std::string_view PM4AcesOrJacks::ToString() const {
    return "PM4AcesOrJacks";
}
