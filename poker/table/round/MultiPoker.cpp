/*
 * Keeps one hand's deck as a list whose front is the top card: dealing refills and shuffles it,
 * ordering rebuilds it with chosen cards first, and drawing takes the front. Cards put in the
 * slots stay in the deck until a draw through GetCard removes them and empties the slots. DealCard
 * has to run first, since the deck starts empty.
 */
#include "poker/table/round/MultiPoker.h"

#include "poker/table/round/GameManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace {

// Cards are named by suit and value; a deck holds each name once.
bool SameName(const Card& a, const Card& b) {
    return a.suit == b.suit && a.value == b.value;
}

} // namespace

void MultiPoker::DealCard() {
    holdPokerBuff = {};
    currDeck = CurrentPayoutMode->deck->cards;
    GameManager::ShuffleDeck(currDeck);
}

void MultiPoker::FilerOrderDeck(const std::vector<int>& valuePoker) {
    std::vector<CardPtr> ordered;
    ordered.reserve(currDeck.size());
    for (const int number : valuePoker) {
        const auto found = std::ranges::find_if(
            currDeck, [number](const CardPtr& card) { return card->PokerNumber == number; });
        if (found == currDeck.end()) {
            spdlog::warn("The deck holds no card {} to put on top; it is skipped", number);
            continue;
        }
        // The card is copied before the erase, which makes the iterator invalid. Once erased, it
        // cannot turn up again among the rest appended below.
        ordered.push_back(*found);
        currDeck.erase(found);
    }
    ordered.insert(ordered.end(), currDeck.begin(), currDeck.end());
    currDeck = std::move(ordered);
}

void MultiPoker::DropHeldCards() {
    for (CardPtr& held : holdPokerBuff) {
        if (held) {
            // Matching by name instead of by pointer removes the held card even when the slot
            // holds a different object for it.
            std::erase_if(currDeck, [&held](const CardPtr& card) { return SameName(*card, *held); });
            held.reset();
        }
    }
}

MultiPoker::CardPtr MultiPoker::GetCard(int /*id*/) {
    DropHeldCards();
    return DrawTopCardFromDeck();
}

MultiPoker::CardPtr MultiPoker::DrawTopCardFromDeck() {
    if (currDeck.empty()) {
        spdlog::error("A hand's deck is empty; no card is drawn");
        return nullptr;
    }
    CardPtr top = currDeck.front();
    currDeck.erase(currDeck.begin());
    return top;
}

MultiPoker::CardPtr MultiPoker::GetMainHoldCard(int id) const {
    return ValidSlot(id) ? holdPokerBuff[static_cast<std::size_t>(id)] : nullptr;
}

void MultiPoker::SetCard(int id, CardPtr setValue) {
    if (ValidSlot(id)) {
        holdPokerBuff[static_cast<std::size_t>(id)] = std::move(setValue);
    }
}

void MultiPoker::DeletCardData(int id) {
    if (ValidSlot(id)) {
        holdPokerBuff[static_cast<std::size_t>(id)].reset();
    }
}
