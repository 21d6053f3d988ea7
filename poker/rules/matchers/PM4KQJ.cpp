#include "poker/rules/matchers/PM4KQJ.h"

PM4KQJ::PM4KQJ() : PokerUnion(FOUR_K_Q_J) {}

bool PM4KQJ::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Jack, Value::King, [](int n) { return n == 4; });
}

std::string_view PM4KQJ::ToString() const {
    return "PM4KQJ";
}
