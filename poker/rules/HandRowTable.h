#pragma once

#include "poker/rules/HandKey.h"
#include "poker/rules/HandKeyHash.h"
#include "poker/rules/HandSignature.h"
#include "poker/rules/PayoutConfigRow.h"
#include "poker/rules/PreparedHand.h"

#include <array>
#include <cstdint>
#include <span>

// The first accepting row of a paytable for every hand key, worked out once from the rows' own matchers, so
// a hand is classified by one table read instead of asking the matchers in turn. The slots and the hash's
// displacements take 20 KiB, which stays in the first-level cache beside the hand data. The sequential royal,
// the one hand whose layout a row reads, has its row apart.
class HandRowTable final {
public:
    static constexpr int NoRow = -1;
    // Rows are stored as signed bytes so that NoRow reads back as -1; a longer paytable is cut.
    static constexpr size_t MaxRows = 127;

    explicit HandRowTable(std::span<const PayoutConfigRow> rows);

    // The first row that accepts five dealable cards, none twice, in position order, or NoRow.
    int FindRowIndex(const CompactHand& hand) const {
        const int row = rowBySlot[hash.Slot(HandKey::Of(hand))];
        if (row == ReadLayout) [[unlikely]] {
            return HandKey::IsSequentialRoyal(hand) ? sequentialRoyalRow : royalRow;
        }
        return row;
    }
    int FindRowIndex(const HandSignature::Hand& hand) const { return FindRowIndex(HandKey::FromCards(hand)); }

    // The rows asked in order, as the matchers define them; what the table is built from.
    static int FirstAcceptingRow(std::span<const PayoutConfigRow> rows, const PreparedHand& hand);

private:
    // The slot of the natural royal when the paytable pays its layout apart.
    static constexpr int ReadLayout = -2;

    // A copy of the shared hash, so one lookup touches this table alone.
    HandKeyHash::Slots hash;
    std::array<int8_t, HandKeyHash::SlotCount> rowBySlot{};
    int sequentialRoyalRow = NoRow;
    int royalRow = NoRow;
};
