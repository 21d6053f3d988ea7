/*
 * Tests whether wild cards can complete five of a single rank between Six and King.
 */
#include "poker/rules/matchers/PM56sThruKings.h"

PM56sThruKings::PM56sThruKings() : PokerUnion(FIVE_6s_THRU_KINGS) {}

bool PM56sThruKings::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    // Four Nines and one wild card give 4 + 1 = 5. Five wild cards pass with n at 0.
    return SomeValueBetween(hand, Value::Six, Value::King,
                            [wilds](int n) { return n + wilds == PreparedHand::HandSize; });
}

std::string_view PM56sThruKings::ToString() const {
    return "PM56sThruKings";
}
