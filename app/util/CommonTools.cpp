/*
 * Implements the random, date, version, escape-decoding and interpolation helpers that need no
 * template. They hold no state themselves, but the random ones draw from the engine's default
 * generator and so advance the sequence it shares with its other users. Requests that cannot be
 * met return an empty optional, not a partial list.
 */
#include "app/util/CommonTools.h"

#include "engine/text/Utf8.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

using namespace std::chrono;

constexpr std::size_t versionParts = 3;

// Accepts only text that is a number from end to end; empty, overflowing or mixed text such as 3b
// gives nothing, which VesrionCode turns into 0.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value)
                                                                    : std::nullopt;
}

std::optional<char32_t> HexUnit(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<char32_t>(value);
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The escape "\uXXXX" at `offset`, if one stands there.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t offset) {
    constexpr std::size_t escapeLength = 6;
    // The length test comes first, so the two character reads after it stay inside the text.
    if (offset + escapeLength > text.size() || text[offset] != '\\' || text[offset + 1] != 'u') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(offset + 2, 4);
    // from_chars would take a sign; only hexadecimal digits make an escape.
    if (!std::ranges::all_of(digits,
                             [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return HexUnit(digits);
}

} // namespace

std::optional<std::vector<int>> CommonTools::RandomAlloc(int sum, int c, int max, int min) {
    if (max == -1) {
        max = sum;
    }
    // The sums are done in 64 bits, because c times min or max can exceed an int.
    const std::int64_t total = sum;
    if (sum <= 0 || c <= 0 || min <= 0 || total < std::int64_t{c} * min || std::int64_t{c} * max < total) {
        return std::nullopt;
    }
    std::vector<int> parts;
    parts.reserve(static_cast<std::size_t>(c));
    std::int64_t rest = total;
    for (int i = 0; i < c - 1; ++i) {
        const std::int64_t toCome = c - 1 - i;
        // The bounds leave enough for the later parts to reach min and not so much that they would
        // pass max. For sum 10 in 3 parts of 1 to 4, the first lies between 2 and 4; after a 2,
        // the rest of 8 forces 4 and 4.
        const std::int64_t upper = std::min<std::int64_t>(max, rest - toCome * min);
        const std::int64_t lower = std::max<std::int64_t>(min, rest - toCome * upper);
        // Both ends are possible: only then can every part be `max` when sum is c times max.
        const auto part = static_cast<int>(lower + static_cast<std::int64_t>(engine::Random::Default().Below(
                                                       static_cast<std::uint64_t>(upper - lower + 1))));
        parts.push_back(part);
        rest -= part;
    }
    // The last part is not drawn: it takes what is left, which the bounds above have kept between
    // min and max.
    parts.push_back(static_cast<int>(rest));
    return parts;
}

std::optional<std::vector<int>> CommonTools::RandomCreateIndex(int c, int min, int max) {
    // max itself is excluded, so min 5 and max 8 offer three numbers and a c of 4 is refused. The
    // subtraction is widened so that distant ends cannot overflow.
    if (c <= 0 || std::int64_t{max} - min < c) {
        return std::nullopt;
    }
    // Distinctness comes from shuffling a run that holds each integer once and keeping its front.
    // Time and memory therefore grow with max - min, not with c.
    std::vector<int> run(static_cast<std::size_t>(std::int64_t{max} - min));
    std::iota(run.begin(), run.end(), min);
    RandomConfuseList(run, 0);
    run.resize(static_cast<std::size_t>(c));
    return run;
}

bool CommonTools::IsSameDay(TimeHelper::Moment t1, TimeHelper::Moment t2) {
    return floor<days>(t1) == floor<days>(t2);
}

// Both moments are cut to their date before subtracting, so 23:59 to 00:01 the next day counts as
// 1. The result is negative when t2 is on the earlier date.
int CommonTools::GetIntervalDay(TimeHelper::Moment t1, TimeHelper::Moment t2) {
    return static_cast<int>((floor<days>(t2) - floor<days>(t1)).count());
}

TimeHelper::Moment CommonTools::ParseDateTime(std::string_view text) {
    return TimeHelper::Parse(text).value_or(TimeHelper::MinValue());
}

// Except for empty text, the list has exactly `length` entries, zero-filled beforehand; a negative
// length gives an empty list.
std::optional<std::vector<int>> CommonTools::VesrionCode(std::string_view text, int length) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> parts(static_cast<std::size_t>(std::max(length, 0)), 0);
    std::size_t start = 0;
    for (int& part : parts) {
        // After the last part, start stands one past the end. For 1.2 it goes 0, 2, 4, and 4
        // exceeds the size 3, so the third entry stays 0.
        if (start > text.size()) {
            break;
        }
        const std::size_t dot = std::min(text.find('.', start), text.size());
        part = Number(text.substr(start, dot - start)).value_or(0);
        start = dot + 1;
    }
    return parts;
}

bool CommonTools::NeedUpdate(std::string_view local, std::string_view server) {
    // Tested before the local version, so two empty texts ask for no update.
    if (server.empty()) {
        return false;
    }
    if (local.empty()) {
        return true;
    }
    // Compared part by part from the major version: 2.0.5 is newer than 1.0.9.
    const auto localParts = *VesrionCode(local, versionParts);
    // Dereferencing is allowed because VesrionCode gives nothing only for empty text, and both
    // texts are known to be non-empty by now.
    const auto serverParts = *VesrionCode(server, versionParts);
    // The comparison is strict, so equal versions need no update, and neither do versions that
    // differ only from the fourth part on.
    return std::ranges::lexicographical_compare(localParts, serverParts);
}

std::string CommonTools::Unicode2String(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const auto unit = EscapeAt(text, offset);
        if (!unit) {
            // Anything that is not a complete escape is copied byte by byte, including a backslash
            // that starts some other sequence.
            decoded.push_back(text[offset++]);
            continue;
        }
        offset += 6;
        char32_t codePoint = *unit;
        if (IsHighSurrogate(codePoint)) {
            // The second escape is consumed only if it completes the pair; otherwise it stays in
            // place and is decoded on the next turn.
            if (const auto low = EscapeAt(text, offset); low && IsLowSurrogate(*low)) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
                offset += 6;
            }
        }
        // A lone surrogate has no UTF-8 form; Append writes U+FFFD for it.
        engine::Utf8::Append(decoded, codePoint);
    }
    return decoded;
}

double CommonTools::LerpDouble(double a, double b, double n) {
    if (!(n > 0)) { // NaN included
        return a;
    }
    if (n >= 1) {
        return b;
    }
    return b * n + (1 - n) * a;
}

std::int64_t CommonTools::LerpLong(std::int64_t a, std::int64_t b, double n) {
    // Long double holds every 64-bit integer exactly on this platform, so the cut is exact.
    const long double point = static_cast<long double>(b) * n + (1 - static_cast<long double>(n)) * a;
    const long double low = std::min(a, b);
    const long double high = std::max(a, b);
    // Testing n first keeps a NaN away from the integer cast, and the clamp keeps rounding in the
    // mix from leaving the range between a and b.
    return !(n > 0) ? a : n >= 1 ? b : static_cast<std::int64_t>(std::clamp(point, low, high));
}

// A double holds every 32-bit int exactly, so the ends come back unchanged. Halfway from -3 to 0
// is -1.5, which is cut to -1.
int CommonTools::LerpInt(int a, int b, double n) {
    return static_cast<int>(LerpDouble(a, b, n));
}
