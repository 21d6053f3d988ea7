#include "poker/rules/HandRowTable.h"

#include <spdlog/spdlog.h>

HandRowTable::HandRowTable(std::span<const PayoutConfigRow> rows) : hash(HandKeyHash::Shared().GetSlots()) {
    if (rows.size() > MaxRows) {
        spdlog::error("A paytable of {} rows is cut to its first {} rows", rows.size(), MaxRows);
        rows = rows.first(MaxRows);
    }
    rowBySlot.fill(static_cast<int8_t>(NoRow));
    for (const HandKeyHash::KeyedHand& keyed : HandKeyHash::Shared().KeyedHands()) {
        const auto hand = PreparedHand::FromIndices(keyed.hand);
        if (hand) {
            rowBySlot[hash.Slot(keyed.key)] = static_cast<int8_t>(FirstAcceptingRow(rows, *hand));
        }
    }
}

int HandRowTable::FirstAcceptingRow(std::span<const PayoutConfigRow> rows, const PreparedHand& hand) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].PM != nullptr && rows[i].PM->isUnion(hand)) {
            return static_cast<int>(i);
        }
    }
    return NoRow;
}
