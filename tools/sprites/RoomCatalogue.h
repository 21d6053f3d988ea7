#pragma once

#include <array>
#include <string_view>

namespace tools {

// The 40 rooms of the video poker lobby, by level, with the title of each room's paytable.
// Levels 39 and 40 are the VIP rooms; they repeat the paytables of levels 2 and 37.
class RoomCatalogue final {
public:
    static constexpr int roomCount = 40;
    static constexpr int firstVipLevel = 39;

    // level runs from 1 to roomCount.
    static std::string_view Title(int level);
    static bool IsVip(int level) { return level >= firstVipLevel; }
};

} // namespace tools
