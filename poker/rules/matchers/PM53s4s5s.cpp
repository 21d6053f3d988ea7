/*
 * Tries Three, Four and Five in turn as the rank that wild cards complete.
 */
#include "poker/rules/matchers/PM53s4s5s.h"

PM53s4s5s::PM53s4s5s() : PokerUnion(FIVE_3s_4s_5s) {}

bool PM53s4s5s::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    // Three Fours and two wild cards give 3 + 2 = 5; a Four and a Five are never added together.
    return SomeValueBetween(hand, Value::Three, Value::Five,
                            [wilds](int n) { return n + wilds == PreparedHand::HandSize; });
}

std::string_view PM53s4s5s::ToString() const {
    return "PM53s4s5s";
}
