#pragma once

#include "poker/rules/matchers/PM4JsQsKs.h"

// Four real Kings, Queens or Jacks. It shares the rule of PM4JsQsKs under its own name and row.
class PM4KQJ final : public PM4JsQsKs {
public:
    PM4KQJ();
    std::string_view ToString() const override;
};
