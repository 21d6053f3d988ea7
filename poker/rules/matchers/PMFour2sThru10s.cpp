#include "poker/rules/matchers/PMFour2sThru10s.h"

PMFour2sThru10s::PMFour2sThru10s() : PokerUnion(FOUR4_2s_THRU_10s) {}

bool PMFour2sThru10s::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    return SomeValueBetween(hand, Value::Two, Value::Ten, [wilds](int n) { return n + wilds == 4; });
}

std::string_view PMFour2sThru10s::ToString() const {
    return "PMFour2sThru10s";
}
