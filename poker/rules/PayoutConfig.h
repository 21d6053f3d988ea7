#pragma once

#include "poker/rules/Deck.h"
#include "poker/rules/HandRowTable.h"
#include "poker/rules/PayoutConfigRow.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// One video poker variant: its title, its deck and its rows in priority order. The rows are fixed once the
// variant is built; only the column fill changes their pays.
class PayoutConfig {
public:
    // The catalogue's variant under the class name `key`: its title, a deck of its own and a fresh matcher
    // per row. An unknown key gives an empty paytable on a DefaultDeck, which pays nothing.
    explicit PayoutConfig(std::string_view key);
    virtual ~PayoutConfig() = default;
    PayoutConfig(const PayoutConfig&) = delete;
    PayoutConfig& operator=(const PayoutConfig&) = delete;

    // Columns written as 0 become K times the 1-coin pay; a second call changes nothing.
    void InitPayoutConfig();
    // The pay in coins of the row of PM's class for `bet` coins; 0 without such a row or outside 1..5 coins.
    int GetAmountFromPM(const PokerUnion& PM, int bet) const;
    // That pay in cents at `centsPerCoin`, in 64 bits: a top prize at the top denomination passes 2^31.
    int64_t GetCentsFromPM(const PokerUnion& PM, int bet, int64_t centsPerCoin) const;
    bool IsHighestAmountForBet(const PokerUnion& pokerUnion, int bet) const;

    // The index of the first row that accepts five dealable cards, none twice, in position order, or
    // HandRowTable::NoRow.
    int FindRowIndex(const HandSignature::Hand& hand) const { return GetHandRowTable().FindRowIndex(hand); }
    int FindRowIndex(const CompactHand& hand) const { return GetHandRowTable().FindRowIndex(hand); }
    // Built from the rows' matchers on first use; after that a lookup costs one atomic load.
    const HandRowTable& GetHandRowTable() const {
        const HandRowTable* built = handRowTable.load(std::memory_order_acquire);
        return built != nullptr ? *built : BuildHandRowTable();
    }
    const std::vector<PayoutConfigRow>& GetRowPokers() const { return rowPokers; }

    std::shared_ptr<const Deck> deck;
    std::string modeName;
    std::string dealTrackingID;

private:
    const PayoutConfigRow* FindRow(const PokerUnion& PM) const;
    const HandRowTable& BuildHandRowTable() const;

    std::vector<PayoutConfigRow> rowPokers;
    mutable std::mutex handRowTableBuilding;
    mutable std::unique_ptr<const HandRowTable> handRowTableOwned;
    mutable std::atomic<const HandRowTable*> handRowTable{nullptr};
};
