#pragma once

#include "poker/rules/matchers/PM4KQJWithAceKQJ.h"

// Four Jacks, Queens or Kings with an Ace or another face card, under its own name and row.
class PM4JQKWithJQKA final : public PM4KQJWithAceKQJ {
public:
    PM4JQKWithJQKA();
    std::string_view ToString() const override;
};
