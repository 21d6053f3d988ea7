/*
 * Declares the plain flush matcher, which cannot be subclassed for another row.
 */
#pragma once

#include "poker/rules/PokerUnion.h"

// Five of one suit.
class PMFlush final : public PokerUnion {
public:
    PMFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
