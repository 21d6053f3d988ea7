/*
 * Adds the wild cards to each rank's real count and accepts a total of exactly four.
 */
#include "poker/rules/matchers/PM42sThru10s.h"

PM42sThru10s::PM42sThru10s() : PokerUnion(FOUR_2s_THRU_10s) {}

bool PM42sThru10s::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    // n may be 0, so four wild cards pass with any real fifth card.
    return SomeValueBetween(hand, Value::Two, Value::Ten, [wilds](int n) { return n + wilds == 4; });
}

std::string_view PM42sThru10s::ToString() const {
    return "PM42sThru10s";
}
