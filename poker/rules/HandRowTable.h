#pragma once

#include "poker/rules/HandSignature.h"
#include "poker/rules/PayoutConfigRow.h"
#include "poker/rules/PreparedHand.h"

#include <cstdint>
#include <span>
#include <vector>

// The first accepting row of a paytable for every hand signature, worked out once from the rows' own
// matchers, so a hand is classified by one table read instead of asking the matchers in turn.
class HandRowTable final {
public:
    static constexpr int NoRow = -1;

    explicit HandRowTable(std::span<const PayoutConfigRow> rows);

    // The first row that accepts five dealable cards in position order, or NoRow.
    int FindRowIndex(const HandSignature::Hand& hand) const {
        return static_cast<int8_t>(rowBySignature[static_cast<size_t>(HandSignature::Of(hand))]);
    }

    // The rows asked in order, as the matchers define them; what the table is built from.
    static int FirstAcceptingRow(std::span<const PayoutConfigRow> rows, const PreparedHand& hand);

private:
    // Rows are stored as signed bytes so that NoRow reads back as -1.
    static constexpr size_t MaxRows = 127;

    std::vector<uint8_t> rowBySignature;
};
