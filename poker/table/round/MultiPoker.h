#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PayoutConfig.h"

#include <array>
#include <memory>
#include <vector>

// The deck of one hand on the table: a shuffled copy of the paytable's deck, and five slots
// through which the main hand's held cards reach a display hand, so that the display hand
// never draws a card the main hand holds.
class MultiPoker final {
public:
    using CardPtr = std::shared_ptr<const Card>;

    explicit MultiPoker(std::shared_ptr<const PayoutConfig> payout) : CurrentPayoutMode(std::move(payout)) {}

    // Refills the deck from the paytable's deck, shuffles it and empties the slots.
    void DealCard();
    // Moves the cards with these poker numbers to the top, in the listed order; a number the
    // deck lacks is skipped with a log line.
    void FilerOrderDeck(const std::vector<int>& valuePoker);
    // Drops the buffered held cards from the deck, then draws the top card; none from an
    // empty deck, with a log line.
    CardPtr GetCard(int id);
    CardPtr DrawTopCardFromDeck();
    CardPtr GetMainHoldCard(int id) const;
    void SetCard(int id, CardPtr setValue);
    void DeletCardData(int id);

    const std::vector<CardPtr>& Deck() const { return currDeck; }

    std::shared_ptr<const PayoutConfig> CurrentPayoutMode;

private:
    static bool ValidSlot(int id) { return id >= 0 && id < 5; }
    void DropHeldCards();

    std::vector<CardPtr> currDeck;
    std::array<CardPtr, 5> holdPokerBuff{};
};
