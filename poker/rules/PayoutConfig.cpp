/*
 * Builds a paytable from its catalogue entry and answers pay questions about it. Pay lookups find
 * a row by the matcher's text and read the column for the bet, while hand lookups go through a row
 * table built on demand. InitPayoutConfig has to run before bets of 2 to 4 coins pay, because the
 * constructor leaves those columns at 0.
 */
#include "poker/rules/PayoutConfig.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/paytables/PaytableCatalogue.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

PayoutConfig::PayoutConfig(std::string_view key) {
    const PaytableCatalogue::Variant* variant = PaytableCatalogue::Find(key);
    if (variant == nullptr) {
        spdlog::error("No paytable is catalogued under \"{}\"; this one has no rows", key);
        deck = std::make_shared<const DefaultDeck>();
        return;
    }
    deck = variant->makeDeck();
    modeName = variant->title;
    rowPokers.reserve(variant->rows.size());
    for (const PaytableCatalogue::Row& row : variant->rows) {
        rowPokers.emplace_back(row.makeMatcher(), row.payColumn1, 0, 0, 0, row.payColumn5);
    }
}

void PayoutConfig::InitPayoutConfig() {
    for (PayoutConfigRow& row : rowPokers) {
        row.FillColumns();
    }
}

// Compares text rather than pointers, so a matcher created elsewhere still finds its row. If two
// rows share a text, the first one wins.
const PayoutConfigRow* PayoutConfig::FindRow(const PokerUnion& PM) const {
    const auto found = std::ranges::find_if(rowPokers, [&PM](const PayoutConfigRow& row) {
        return row.PM != nullptr && row.PM->ToString() == PM.ToString();
    });
    return found == rowPokers.end() ? nullptr : &*found;
}

int PayoutConfig::GetAmountFromPM(const PokerUnion& PM, int bet) const {
    const PayoutConfigRow* row = FindRow(PM);
    return row == nullptr ? 0 : row->PayFor(bet);
}

int64_t PayoutConfig::GetCentsFromPM(const PokerUnion& PM, int bet, int64_t centsPerCoin) const {
    const int64_t pay = GetAmountFromPM(PM, bet);
    if (pay == 0) {
        return 0;
    }
    // Dividing the limit by the pay tests for overflow without causing it; the early return for 0
    // keeps the divisor from being zero.
    if (centsPerCoin < 0 || pay < 0 || centsPerCoin > std::numeric_limits<int64_t>::max() / pay) {
        spdlog::error("Pay of {} coins at {} cents per coin is out of range; paying 0", pay, centsPerCoin);
        return 0;
    }
    return pay * centsPerCoin;
}

bool PayoutConfig::IsHighestAmountForBet(const PokerUnion& pokerUnion, int bet) const {
    int highest = 0;
    for (const PayoutConfigRow& row : rowPokers) {
        highest = std::max(highest, row.PayFor(bet));
    }
    return GetAmountFromPM(pokerUnion, bet) == highest;
}

// Several threads may see a null pointer at once, so ownership is checked again under the lock and
// only one builds. The release store comes after construction, so a reader that loads the pointer
// with acquire sees a complete table. The table depends on matchers, not pays, so a later column
// fill leaves it valid.
const HandRowTable& PayoutConfig::BuildHandRowTable() const {
    const std::scoped_lock lock(handRowTableBuilding);
    if (handRowTableOwned == nullptr) {
        handRowTableOwned = std::make_unique<const HandRowTable>(rowPokers);
        handRowTable.store(handRowTableOwned.get(), std::memory_order_release);
    }
    return *handRowTableOwned;
}
