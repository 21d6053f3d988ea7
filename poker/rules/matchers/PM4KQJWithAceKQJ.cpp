/*
 * Accepts four of one face rank when the fifth card is a face card or an Ace.
 */
#include "poker/rules/matchers/PM4KQJWithAceKQJ.h"

PM4KQJWithAceKQJ::PM4KQJWithAceKQJ() : PokerUnion(FOUR_K_Q_J_WITH_ACE_K_Q_J) {}

bool PM4KQJWithAceKQJ::isUnion(const PreparedHand& hand) const {
    // The count of 1 keeps the four from being their own kicker: K K K K Q passes, K K K K 10
    // fails.
    return SomeValueBetween(hand, Value::Jack, Value::King, [](int n) { return n == 4; }) &&
           SomeValueBetween(hand, Value::Jack, Value::Ace, [](int n) { return n == 1; });
}

std::string_view PM4KQJWithAceKQJ::ToString() const {
    return "PM4KQJWithAceKQJ";
}
