#pragma once

#include <algorithm>
#include <cstdint>

namespace tools {

// Straight (not premultiplied) 8-bit RGBA, the layout of the PNGs we write.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    // t = 0 gives a, t = 1 gives b.
    static constexpr Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        const auto mix = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - x) * t + 0.5f);
        };
        return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
    }

    // Brighter towards white (amount > 0) or darker towards black (amount < 0).
    constexpr Color Shaded(float amount) const {
        return amount >= 0 ? Lerp(*this, Color{255, 255, 255, a}, amount)
                           : Lerp(*this, Color{0, 0, 0, a}, -amount);
    }
};

} // namespace tools
