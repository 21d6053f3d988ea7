/*
 * Sets the paytable that hands are judged against and handles what the inline lookups in the
 * header turn away. SetPayoutConfig must come first: until then the row table is null and a lookup
 * ends in Refuse, which logs the reason and answers PokerUnionNone. Card and code lookups go
 * through the row table, while GetCoinValueForHand takes evaluator indices and asks the rows'
 * matchers directly. The static FindRowIndex uses none of the detector's state, so it can serve a
 * paytable other than the one in play.
 */
#include "poker/rules/HandDetector.h"

#include "poker/rules/matchers/PMNone.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

const std::shared_ptr<const PokerUnion> HandDetector::PokerUnionNone = std::make_shared<const PMNone>();

HandDetector& HandDetector::instance() {
    static HandDetector detector;
    return detector;
}

// Replaces the paytable, its row table and the matcher pointers together, because the last two
// point into the paytable that payoutConfig keeps alive. A null paytable leaves rowTable null, so
// later hands are refused.
void HandDetector::SetPayoutConfig(std::shared_ptr<const PayoutConfig> PayoutConfig) {
    payoutConfig = std::move(PayoutConfig);
    rowTable = payoutConfig != nullptr ? &payoutConfig->GetHandRowTable() : nullptr;
    // Clears pointers into the previous paytable and leaves PokerUnionNone in slot 0 and in slots
    // past the last row.
    matcherAfterRow.fill(&PokerUnionNone);
    if (payoutConfig != nullptr) {
        const auto& rows = payoutConfig->GetRowPokers();
        for (size_t row = 0; row < rows.size() && row < HandRowTable::MaxRows; ++row) {
            // Row 0 goes to slot 1, matching the offset MatcherOf applies to the row index.
            matcherAfterRow[row + 1] = &rows[row].PM;
        }
    }
}

const std::shared_ptr<const PokerUnion>&
HandDetector::Refuse(std::span<const std::shared_ptr<const Card>> hand) const {
    // Asked first, so a missing paytable is what gets logged even when the hand is bad too.
    if (rowTable == nullptr) {
        spdlog::error("A hand was evaluated before a paytable was set; it wins nothing");
        return PokerUnionNone;
    }
    LogRefusal(hand);
    return PokerUnionNone;
}

// Checks count, then cards, then repeats; each step relies on the one before, as RepeatedCard gets
// pointers already known to be non-null. Positions in the log count from 0.
void HandDetector::LogRefusal(std::span<const std::shared_ptr<const Card>> hand) {
    if (hand.size() != PreparedHand::HandSize) {
        spdlog::error("A hand of {} cards was evaluated; only five-card hands win", hand.size());
        return;
    }
    HandSignature::Hand cards{};
    for (size_t i = 0; i < cards.size(); ++i) {
        if (hand[i] == nullptr || !hand[i]->IsDealable()) {
            spdlog::error("Card {} of an evaluated hand is missing or not a deck card; the hand wins nothing",
                          i);
            return;
        }
        cards[i] = hand[i].get();
    }
    // No deck deals a card twice: the table would read no row for some such hands and a row for others.
    if (const Card* repeated = PreparedHand::RepeatedCard(cards)) {
        spdlog::error("An evaluated hand holds the {} twice; it wins nothing", repeated->GetName());
    }
}

int HandDetector::FindRowIndex(const PayoutConfig& payout,
                               std::span<const std::shared_ptr<const Card>> hand) {
    // The size and null tests must precede the reads of hand[0] to hand[4] and their codes.
    if (hand.size() == PreparedHand::HandSize &&
        std::ranges::none_of(hand, [](const auto& card) { return card == nullptr; })) {
        const CompactHand codes{hand[0]->code, hand[1]->code, hand[2]->code, hand[3]->code, hand[4]->code};
        if (HandKey::IsDealt(codes)) {
            return payout.FindRowIndex(codes);
        }
    }
    LogRefusal(hand);
    return HandRowTable::NoRow;
}

const std::shared_ptr<const PokerUnion>& HandDetector::Refuse(const CompactHand& hand) const {
    if (rowTable == nullptr) {
        spdlog::error("A hand was evaluated before a paytable was set; it wins nothing");
        return PokerUnionNone;
    }
    // Runs before the search for repeats, so two cards that both carry NotDealableCode are
    // reported as not deck cards, not as a repeated card.
    for (size_t i = 0; i < hand.size(); ++i) {
        if (!HandKey::IsCardCode(hand[i])) {
            spdlog::error("Card {} of an evaluated hand is missing or not a deck card; the hand wins nothing",
                          i);
            return PokerUnionNone;
        }
    }
    for (size_t i = 0; i < hand.size(); ++i) {
        for (size_t j = i + 1; j < hand.size(); ++j) {
            if (hand[i] == hand[j]) {
                spdlog::error("An evaluated hand holds the card of code {} twice; it wins nothing", hand[i]);
                return PokerUnionNone;
            }
        }
    }
    return PokerUnionNone;
}

std::string HandDetector::GetHandPokerUnionID(std::span<const std::shared_ptr<const Card>> hand) const {
    const auto result = GetHandPokerUnion(hand);
    // Refused hands answer PokerUnionNone as well, so they too come out as "NONE".
    return result == PokerUnionNone ? std::string(PokerUnion::NONE) : std::string(result->ToString());
}

int HandDetector::GetCoinValueForHand(std::span<const int> hand, int betNumber) const {
    const auto prepared = PreparedHand::FromIndices(hand);
    if (payoutConfig == nullptr || !prepared) {
        spdlog::error("A hand of evaluator indices could not be evaluated; it pays 0");
        return 0;
    }
    const auto& rows = payoutConfig->GetRowPokers();
    const int row = HandRowTable::FirstAcceptingRow(rows, *prepared);
    // An ordinary losing hand: it pays 0 without a log entry, unlike a hand that could not be
    // evaluated.
    if (row == HandRowTable::NoRow) {
        return 0;
    }
    // Bet 3 reads column 3, while 0, a negative bet or 10 all read the MaxCoins column.
    const bool columnForBet = betNumber >= 1 && betNumber < PayoutConfigRow::MaxCoins;
    return rows[static_cast<size_t>(row)].PayFor(columnForBet ? betNumber : PayoutConfigRow::MaxCoins);
}
