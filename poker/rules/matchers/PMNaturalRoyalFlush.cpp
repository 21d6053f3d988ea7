/*
 * Limits the royal flush test to hands without wild cards.
 */
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"

PMNaturalRoyalFlush::PMNaturalRoyalFlush() : PokerUnion(NATURAL_ROYAL_FLUSH) {}

bool PMNaturalRoyalFlush::isUnion(const PreparedHand& hand) const {
    // The count check is needed because IsRoyalFlush lets wild cards fill gaps.
    return hand.currNumberOfWildCards() == 0 && IsRoyalFlush(hand);
}

std::string_view PMNaturalRoyalFlush::ToString() const {
    return "PMNaturalRoyalFlush";
}
