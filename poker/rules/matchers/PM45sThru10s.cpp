/*
 * Counts wild cards towards each rank from Five to Ten: 6 6 with two wild cards and a King gives 2
 * + 2.
 */
#include "poker/rules/matchers/PM45sThru10s.h"

PM45sThru10s::PM45sThru10s() : PokerUnion(FOUR4_5s_THRU_10s) {}

bool PM45sThru10s::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    return SomeValueBetween(hand, Value::Five, Value::Ten, [wilds](int n) { return n + wilds == 4; });
}

std::string_view PM45sThru10s::ToString() const {
    return "PM45sThru10s";
}
