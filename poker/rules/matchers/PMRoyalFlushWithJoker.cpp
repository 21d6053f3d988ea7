#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"

PMRoyalFlushWithJoker::PMRoyalFlushWithJoker() : PokerUnion(ROYAL_FLUSH_WITH_JOKER) {}

bool PMRoyalFlushWithJoker::isUnion(const PreparedHand& hand) const {
    return hand.currNumberOfWildCards() >= 1 && IsRoyalFlush(hand);
}

std::string_view PMRoyalFlushWithJoker::ToString() const {
    return "PMRoyalFlushWithJoker";
}
