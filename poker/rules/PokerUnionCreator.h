#pragma once

#include "poker/rules/PokerUnion.h"

#include <concepts>
#include <memory>

// Makes a fresh matcher, so every paytable row owns its own instance.
template <std::derived_from<PokerUnion> T> class PokerUnionCreator final {
public:
    static std::shared_ptr<T> Create() { return std::make_shared<T>(); }
};
