#include "poker/analysis/ExactReturn.h"

#include <algorithm>

namespace {

__extension__ using WideUnsigned = unsigned __int128;

constexpr WideUnsigned WideMax = (WideUnsigned{1} << 127U) - 1;

} // namespace

std::string ExactReturn::ToText(WideInt value) {
    const bool negative = value < 0;
    // The magnitude of the most negative value does not fit the signed type, so it is taken unsigned.
    WideUnsigned magnitude =
        negative ? WideUnsigned{0} - static_cast<WideUnsigned>(value) : static_cast<WideUnsigned>(value);
    std::string text;
    do {
        text.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        text.push_back('-');
    }
    std::ranges::reverse(text);
    return text;
}

std::optional<WideInt> ExactReturn::FromText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    WideUnsigned magnitude = 0;
    for (const char digit : text) {
        // The bound keeps the next step inside the unsigned range.
        if (digit < '0' || digit > '9' || magnitude > (WideMax + 1) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<WideUnsigned>(digit - '0');
    }
    if (magnitude > WideMax + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return negative ? static_cast<WideInt>(WideUnsigned{0} - magnitude) : static_cast<WideInt>(magnitude);
}
