#pragma once

#include "poker/rules/PokerUnion.h"

// Four real Jacks, Queens or Kings.
class PM4JsQsKs : public PokerUnion {
public:
    PM4JsQsKs();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PM4JsQsKs(std::string_view name) : PokerUnion(name) {}
};
