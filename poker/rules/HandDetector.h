#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PayoutConfig.h"
#include "poker/rules/PokerUnion.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

// Classifies five cards against the paytable in play: the first row whose matcher accepts the hand wins, and
// the no-win matcher answers when none does. Evaluation is a pure function of the hand and the paytable.
class HandDetector final {
public:
    static HandDetector& instance();

    // The result when no row accepts; its name is "NONE" and no paytable has its row.
    static const std::shared_ptr<const PokerUnion> PokerUnionNone;

    void SetPayoutConfig(std::shared_ptr<const PayoutConfig> PayoutConfig);

    // The matcher of the first accepting row: five dealable cards in position order.
    std::shared_ptr<const PokerUnion>
    GetHandPokerUnion(std::span<const std::shared_ptr<const Card>> hand) const;
    // The class name of that matcher, or "NONE".
    std::string GetHandPokerUnionID(std::span<const std::shared_ptr<const Card>> hand) const;
    // The pay of a hand given as evaluator indices (999 for a wild card): columns 1 to 4 for bets 1 to 4,
    // column 5 for any other bet; 0 when no row accepts.
    int GetCoinValueForHand(std::span<const int> hand, int betNumber) const;

private:
    HandDetector() = default;

    std::optional<HandSignature::Hand> ToHand(std::span<const std::shared_ptr<const Card>> hand) const;

    std::shared_ptr<const PayoutConfig> payoutConfig;
};
