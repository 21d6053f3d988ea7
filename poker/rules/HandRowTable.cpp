#include "poker/rules/HandRowTable.h"

#include <spdlog/spdlog.h>

HandRowTable::HandRowTable(std::span<const PayoutConfigRow> rows)
    : rowBySignature(HandSignature::Count, static_cast<uint8_t>(NoRow)) {
    if (rows.size() > MaxRows) {
        spdlog::error("A paytable of {} rows is cut to its first {} rows", rows.size(), MaxRows);
        rows = rows.first(MaxRows);
    }
    for (int signature = 0; signature < HandSignature::Count; ++signature) {
        const auto representative = HandSignature::Representative(signature);
        const auto hand = representative ? PreparedHand::FromIndices(*representative) : std::nullopt;
        if (!hand) {
            continue;
        }
        rowBySignature[static_cast<size_t>(signature)] = static_cast<uint8_t>(FirstAcceptingRow(rows, *hand));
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
