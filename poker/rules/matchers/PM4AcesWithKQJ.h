#pragma once

#include "poker/rules/PokerUnion.h"

// Four Aces with a King, Queen or Jack.
class PM4AcesWithKQJ : public PokerUnion {
public:
    PM4AcesWithKQJ();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    explicit PM4AcesWithKQJ(std::string_view name) : PokerUnion(name) {}
};
