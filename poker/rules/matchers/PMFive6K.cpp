#include "poker/rules/matchers/PMFive6K.h"

PMFive6K::PMFive6K() : PokerUnion(FIVE_SIX_K) {}

bool PMFive6K::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    return SomeValueBetween(hand, Value::Six, Value::King,
                            [wilds](int n) { return n + wilds == PreparedHand::HandSize; });
}

std::string_view PMFive6K::ToString() const {
    return "PMFive6K";
}
