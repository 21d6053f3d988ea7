#include "poker/rules/matchers/PMHiRoyalFlush.h"

PMHiRoyalFlush::PMHiRoyalFlush() : PokerUnion(HI_ROYAL_FLUSH) {}

bool PMHiRoyalFlush::isUnion(const PreparedHand& hand) const {
    return IsRoyalFlush(hand);
}

std::string_view PMHiRoyalFlush::ToString() const {
    return "PMHiRoyalFlush";
}
