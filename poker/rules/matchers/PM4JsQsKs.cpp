/*
 * Looks for one face rank held four times.
 */
#include "poker/rules/matchers/PM4JsQsKs.h"

PM4JsQsKs::PM4JsQsKs() : PokerUnion(FOUR_Js_Qs_Ks) {}

bool PM4JsQsKs::isUnion(const PreparedHand& hand) const {
    // Wild cards are not added: three Kings and a wild card count 3 and fail.
    return SomeValueBetween(hand, Value::Jack, Value::King, [](int n) { return n == 4; });
}

std::string_view PM4JsQsKs::ToString() const {
    return "PM4JsQsKs";
}
