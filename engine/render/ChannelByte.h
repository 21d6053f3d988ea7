#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A colour channel in [0, 1] as the renderer draws it: rounded to a byte. Anything that decides
// whether a colour shows asks here, so it never disagrees with the pixels.
inline std::uint8_t ChannelByte(float channel) {
    if (!(channel > 0)) { // NaN too
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255));
}

// True when an alpha leaves no mark on the frame.
inline bool DrawsNothing(float alpha) {
    return ChannelByte(alpha) == 0;
}

inline bool DrawsOpaque(float alpha) {
    return ChannelByte(alpha) == 255;
}

} // namespace engine
