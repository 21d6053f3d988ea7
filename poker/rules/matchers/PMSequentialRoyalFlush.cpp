#include "poker/rules/matchers/PMSequentialRoyalFlush.h"

PMSequentialRoyalFlush::PMSequentialRoyalFlush() : PokerUnion(SEQUENTIAL_ROYAL_FLUSH) {}

bool PMSequentialRoyalFlush::isUnion(const PreparedHand& hand) const {
    // A wild card is refused outright: its 999 reads as a King (999 mod 13 is 11) and would take the top
    // prize.
    if (hand.currNumberOfWildCards() != 0 || !IsFlush(hand)) {
        return false;
    }
    const auto raw = hand.handRaw();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] % PreparedHand::RanksPerSuit != static_cast<int>(Value::Ten) + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}

std::string_view PMSequentialRoyalFlush::ToString() const {
    return "PMSequentialRoyalFlush";
}
