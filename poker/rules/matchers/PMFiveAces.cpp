#include "poker/rules/matchers/PMFiveAces.h"

PMFiveAces::PMFiveAces() : PokerUnion(FIVE_ACES) {}

bool PMFiveAces::isUnion(const PreparedHand& hand) const {
    return CountOf(hand, Value::Ace) + hand.currNumberOfWildCards() == PreparedHand::HandSize;
}

std::string_view PMFiveAces::ToString() const {
    return "PMFiveAces";
}
