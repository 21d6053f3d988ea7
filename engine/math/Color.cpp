/*
 * Turns HTML colour text into float channels by widening each accepted form to eight hex digits,
 * parsing them as one number and splitting that into bytes.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <string>

namespace engine {

namespace {

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end must be
    // checked too.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    std::string expanded(text);
    if (text.size() == 3 || text.size() == 4) {
        expanded.clear();
        for (const char c : text) {
            // Each digit is doubled: "f80" becomes "ff8800", and below "ff8800ff" with opaque
            // alpha.
            expanded += {c, c};
        }
    }
    if (expanded.size() == 6) {
        expanded += "ff";
    }
    if (expanded.size() != 8) {
        return std::nullopt;
    }
    const auto value = ParseHex(expanded);
    if (!value) {
        return std::nullopt;
    }
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>((*value >> shift) & 0xffu); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

} // namespace engine
