/*
 * Narrows the straight flush test to hands without high cards.
 */
#include "poker/rules/matchers/PMLoRoyalFlush.h"

PMLoRoyalFlush::PMLoRoyalFlush() : PokerUnion(LO_ROYAL_FLUSH) {}

bool PMLoRoyalFlush::isUnion(const PreparedHand& hand) const {
    // The Ace is in the barred range, so a natural A 2 3 4 5 fails.
    return IsStraight(hand) && IsFlush(hand) &&
           !SomeValueBetween(hand, Value::Seven, Value::Ace, [](int n) { return n != 0; });
}

std::string_view PMLoRoyalFlush::ToString() const {
    return "PMLoRoyalFlush";
}
