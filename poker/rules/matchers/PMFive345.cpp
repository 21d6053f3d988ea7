#include "poker/rules/matchers/PMFive345.h"

PMFive345::PMFive345() : PokerUnion(FIVE_TRHEE_FOUR_FIVE) {}

bool PMFive345::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    return SomeValueBetween(hand, Value::Three, Value::Five,
                            [wilds](int n) { return n + wilds == PreparedHand::HandSize; });
}

std::string_view PMFive345::ToString() const {
    return "PMFive345";
}
