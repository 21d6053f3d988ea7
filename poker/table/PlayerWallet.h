#pragma once

#include "app/data/PlayerGlobalData.h"
#include "poker/table/round/TableWallet.h"

// The player's balance as the table's wallet.
class PlayerWallet final : public TableWallet {
public:
    std::int64_t Balance() const override { return PlayerGlobalData::PlayerDollarCount(); }
    void SetBalance(std::int64_t cents) override { PlayerGlobalData::PlayerDollarCount(cents); }
};
