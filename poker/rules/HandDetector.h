#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PayoutConfig.h"
#include "poker/rules/PokerUnion.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Classifies five cards against the paytable in play: the first row whose matcher accepts the hand wins, and
// the no-win matcher answers when none does. Evaluation is a pure function of the hand and the paytable.
class HandDetector final {
public:
    static HandDetector& instance();

    // The result when no row accepts; its name is "NONE" and no paytable has its row.
    static const std::shared_ptr<const PokerUnion> PokerUnionNone;

    // Also builds the paytable's row table if no hand has been looked up in it yet.
    void SetPayoutConfig(std::shared_ptr<const PayoutConfig> PayoutConfig);

    // The matcher of the first accepting row: five dealable cards in position order. The answer is the row's
    // own pointer (or PokerUnionNone), valid while the paytable lives; copying it is the caller's choice.
    const std::shared_ptr<const PokerUnion>&
    GetHandPokerUnion(std::span<const std::shared_ptr<const Card>> hand) const {
        if (hand.size() != PreparedHand::HandSize) [[unlikely]] {
            return Refuse(hand);
        }
        // One test for the five pointers, and the codes read straight into the hand form.
        const Card* const cards[] = {hand[0].get(), hand[1].get(), hand[2].get(), hand[3].get(),
                                     hand[4].get()};
        if ((cards[0] == nullptr) | (cards[1] == nullptr) | (cards[2] == nullptr) | (cards[3] == nullptr) |
            (cards[4] == nullptr)) [[unlikely]] {
            return Refuse(hand);
        }
        const CompactHand codes{cards[0]->code, cards[1]->code, cards[2]->code, cards[3]->code,
                                cards[4]->code};
        if (rowTable == nullptr || !HandKey::IsDealt(codes)) [[unlikely]] {
            return Refuse(hand);
        }
        return MatcherOf(codes);
    }
    // The same for card codes: no card is read, only the codes' precomputed bits.
    const std::shared_ptr<const PokerUnion>& GetHandPokerUnion(const CompactHand& hand) const {
        if (rowTable == nullptr || !HandKey::IsDealt(hand)) [[unlikely]] {
            return Refuse(hand);
        }
        return MatcherOf(hand);
    }
    // The index of the first row of `payout` that accepts the hand, read from the paytable's own row table
    // without touching the shared evaluator; HandRowTable::NoRow, logged, for anything but five dealable
    // cards.
    static int FindRowIndex(const PayoutConfig& payout, std::span<const std::shared_ptr<const Card>> hand);
    // The class name of that matcher, or "NONE".
    std::string GetHandPokerUnionID(std::span<const std::shared_ptr<const Card>> hand) const;
    // The pay of a hand given as evaluator indices (999 for a wild card): columns 1 to 4 for bets 1 to 4,
    // column 5 for any other bet; 0 when no row accepts.
    int GetCoinValueForHand(std::span<const int> hand, int betNumber) const;

private:
    HandDetector() = default;

    const std::shared_ptr<const PokerUnion>& MatcherOf(const CompactHand& hand) const {
        return *matcherAfterRow[static_cast<size_t>(rowTable->FindRowIndex(hand) - HandRowTable::NoRow)];
    }
    // Logs why a hand wins nothing and answers PokerUnionNone.
    const std::shared_ptr<const PokerUnion>& Refuse(std::span<const std::shared_ptr<const Card>> hand) const;
    const std::shared_ptr<const PokerUnion>& Refuse(const CompactHand& hand) const;
    static void LogRefusal(std::span<const std::shared_ptr<const Card>> hand);

    std::shared_ptr<const PayoutConfig> payoutConfig;
    // Read on every hand, so kept beside the paytable instead of asked of it.
    const HandRowTable* rowTable = nullptr;
    // Each row's matcher one place on, PokerUnionNone first for NoRow, so no branch picks the answer.
    std::array<const std::shared_ptr<const PokerUnion>*, HandRowTable::MaxRows + 1> matcherAfterRow{};
};
