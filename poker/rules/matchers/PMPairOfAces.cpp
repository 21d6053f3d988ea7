/*
 * Counts real Aces and wild cards together.
 */
#include "poker/rules/matchers/PMPairOfAces.h"

PMPairOfAces::PMPairOfAces() : PokerUnion(PAIR_OF_ACES) {}

bool PMPairOfAces::isUnion(const PreparedHand& hand) const {
    // One Ace and one wild card give 2. Three Aces pass too, so better hands need earlier rows.
    return CountOf(hand, Value::Ace) + hand.currNumberOfWildCards() >= 2;
}

std::string_view PMPairOfAces::ToString() const {
    return "PMPairOfAces";
}
