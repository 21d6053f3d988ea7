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
    // A royal laid out high to low shares its key with the one laid out in order; the black Jack of the
    // spade and club royals gives them a key apart from the red ones.
    constexpr auto ten = static_cast<int>(Card::Value::Ten);
    for (int suit = 0; suit < 4; ++suit) {
        const int low = suit * PreparedHand::RanksPerSuit + ten;
        const std::array inOrder{low, low + 1, low + 2, low + 3, low + 4};
        const std::array highToLow{low + 4, low + 3, low + 2, low + 1, low};
        sequentialRoyalRow = FirstAcceptingRow(rows, *PreparedHand::FromIndices(inOrder));
        royalRow = FirstAcceptingRow(rows, *PreparedHand::FromIndices(highToLow));
        if (sequentialRoyalRow != royalRow) {
            CompactHand codes{};
            HandKey::FromIndices(highToLow, codes);
            rowBySlot[hash.Slot(HandKey::Of(codes))] = static_cast<int8_t>(ReadLayout);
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
