#pragma once

#include <cstdint>

// The saved date marks; each member's name is its preference key.
enum class TimeHelperType : std::int32_t {
    Intall_Self_Time = 0,
    watchVideoAds = 1,
    shareDay = 2,
    shareWeek = 3,
};
