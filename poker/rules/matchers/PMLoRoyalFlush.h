#pragma once

#include "poker/rules/PokerUnion.h"

// The low royal: a straight flush with nothing from Seven up, Two to Six when natural.
class PMLoRoyalFlush final : public PokerUnion {
public:
    PMLoRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
