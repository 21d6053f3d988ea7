/*
 * Compares neighbouring ranks, with a separate pattern for each wild card count it accepts.
 */
#include "poker/rules/matchers/PMFullHouse.h"

PMFullHouse::PMFullHouse() : PokerUnion(FULL_HOUSE) {}

bool PMFullHouse::isUnion(const PreparedHand& hand) const {
    const auto r = hand.modHand();
    switch (hand.currNumberOfWildCards()) {
    case 0:
        // The pair may come after or before the three: 4 4 4 9 9 or 4 4 9 9 9.
        return r[0] == r[1] && ((r[2] == r[0] && r[3] == r[4]) || (r[2] == r[3] && r[3] == r[4]));
    case 1:
        // Two real pairs are needed; the wild card turns one into three.
        return r[0] == r[1] && r[2] == r[3];
    case PreparedHand::HandSize:
        return true;
    default:
        return false;
    }
}

std::string_view PMFullHouse::ToString() const {
    return "PMFullHouse";
}
