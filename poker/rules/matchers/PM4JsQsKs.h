#pragma once

#include "poker/rules/PokerUnion.h"

// Four real Jacks, Queens or Kings.
class PM4JsQsKs final : public PokerUnion {
public:
    PM4JsQsKs();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
