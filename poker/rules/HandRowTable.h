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
// displacements take 20 KiB, which stays in the first-level cache beside the hand data.
class HandRowTable final {
public:
    static constexpr int NoRow = -1;

    explicit HandRowTable(std::span<const PayoutConfigRow> rows);

    // The first row that accepts five dealable cards, none twice, in position order, or NoRow.
    int FindRowIndex(const CompactHand& hand) const { return rowBySlot[hash.Slot(HandKey::Of(hand))]; }
    int FindRowIndex(const HandSignature::Hand& hand) const { return FindRowIndex(HandKey::FromCards(hand)); }

    // The rows asked in order, as the matchers define them; what the table is built from.
    static int FirstAcceptingRow(std::span<const PayoutConfigRow> rows, const PreparedHand& hand);

private:
    // Rows are stored as signed bytes so that NoRow reads back as -1.
    static constexpr size_t MaxRows = 127;

    // A copy of the shared hash, so one lookup touches this table alone.
    HandKeyHash::Slots hash;
    std::array<int8_t, HandKeyHash::SlotCount> rowBySlot{};
};
