/*
 * Passes the hand to IsRoyalFlush without limiting the number of wild cards.
 */
#include "poker/rules/matchers/PMRoyalFlush.h"

PMRoyalFlush::PMRoyalFlush() : PokerUnion(ROYAL_FLUSH) {}

bool PMRoyalFlush::isUnion(const PreparedHand& hand) const {
    return IsRoyalFlush(hand);
}

std::string_view PMRoyalFlush::ToString() const {
    return "PMRoyalFlush";
}
