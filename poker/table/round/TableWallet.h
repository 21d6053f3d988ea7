#pragma once

#include <cstdint>

// Where the table takes its stakes from and pays its wins to: the player's balance in cents. The
// round reads it once per move and writes the result back, so no move parses it twice.
class TableWallet {
public:
    virtual ~TableWallet() = default;

    virtual std::int64_t Balance() const = 0;
    virtual void SetBalance(std::int64_t cents) = 0;
};
