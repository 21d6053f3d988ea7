#pragma once

#include <cstdint>

// The store the build is made for; it selects the legal-page links.
enum class GameChannel : std::int32_t {
    Amazon = 0,
    Google = 1,
    AppleStore = 2,
};
