#include "app/format/TextFormat.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

namespace {

constexpr int defaultDecimals = 2;

template <class T> std::string Decimal(T value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

template <class T> std::string Fixed(T value, int decimals) {
    // Room for every digit of the largest finite value and the decimals asked for.
    std::string buffer(static_cast<std::size_t>(std::numeric_limits<T>::max_exponent10 + decimals + 8), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

// Puts the separator between every group of `groupSize` digits, counted from the right.
std::string GroupDigits(const std::string& digits, char separator, int groupSize) {
    const auto size = static_cast<std::size_t>(groupSize);
    const std::size_t head = digits.size() % size;
    std::string grouped = digits.substr(0, head);
    for (std::size_t i = head; i < digits.size(); i += size) {
        if (!grouped.empty()) {
            grouped.push_back(separator);
        }
        grouped.append(digits, i, size);
    }
    return grouped;
}

std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// The decimals of a fixed-point format text: "f2", "F", "F0"... The format of the large-number
// texts is always "f2"; anything else falls back to two decimals.
int FixedDecimals(std::string_view format) {
    if (format.empty() || (format[0] != 'f' && format[0] != 'F') || format.size() > 3) {
        spdlog::warn("Number format \"{}\" is not a fixed-point format; using f2", format);
        return defaultDecimals;
    }
    if (format.size() == 1) {
        return defaultDecimals;
    }
    int decimals = 0;
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    if (error != std::errc() || end != format.data() + format.size() || decimals < 0) {
        spdlog::warn("Number format \"{}\" is not a fixed-point format; using f2", format);
        return defaultDecimals;
    }
    return decimals;
}

std::string TwoDigits(std::int64_t value) {
    return (value <= 9 ? "0" : "") + Decimal(value);
}

} // namespace

std::string TextFormat::GetMonoyString(std::int64_t count, char splitChar, int splitCharCount) {
    if (splitCharCount <= 0) {
        return Decimal(count);
    }
    // The threshold is compared in single precision, as the shown texts always were.
    const float threshold = std::pow(10.0f, static_cast<float>(splitCharCount));
    if (threshold > static_cast<float>(count)) {
        return Decimal(count);
    }
    return GroupDigits(Decimal(count), splitChar, splitCharCount);
}

std::string TextFormat::GetMonoyString(double count, char splitChar, int splitCharCount) {
    if (std::isnan(count)) {
        spdlog::warn("A money text was asked for a value that is not a number; showing 0");
        return GetMonoyString(std::int64_t{0}, splitChar, splitCharCount);
    }
    // 2^63 is exact in a double, unlike the largest 64-bit integer.
    constexpr double limit = 9223372036854775808.0;
    const std::int64_t whole = count >= limit   ? std::numeric_limits<std::int64_t>::max()
                               : count < -limit ? std::numeric_limits<std::int64_t>::min()
                                                : static_cast<std::int64_t>(count);
    return GetMonoyString(whole, splitChar, splitCharCount);
}

std::string TextFormat::GetMonoyIntString(std::int64_t data, int rate) {
    if (rate <= 0) {
        spdlog::error("Money text with a rate of {}; showing the plain amount", rate);
        return GetMonoyString(data, ',', 3);
    }
    // Worked on the magnitude, so the sign leads and the smallest value does not overflow.
    const std::uint64_t magnitude = Magnitude(data);
    const auto divisor = static_cast<std::uint64_t>(rate);
    const std::uint64_t whole = magnitude / divisor;
    const std::uint64_t rest = magnitude % divisor;
    const std::string sign = data < 0 ? "-" : "";
    const std::string wholeText = whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                                      ? GroupDigits(Decimal(whole), ',', 3)
                                      : GetMonoyString(static_cast<std::int64_t>(whole), ',', 3);
    return sign + wholeText + "." + TwoDigits(static_cast<std::int64_t>(rest));
}

std::string TextFormat::Get_USDShow(std::int64_t data, int rate) {
    const std::string amount = GetMonoyIntString(data, rate);
    return amount.starts_with('-') ? "-$" + amount.substr(1) : "$" + amount;
}

std::string TextFormat::GetMoneyFloatUnit(float data, int count) {
    // No float carries more decimals than this; a larger count is a caller's slip.
    constexpr int maxDecimals = 64;
    if (!std::isfinite(data) || count > maxDecimals) {
        return {};
    }
    const float fraction = data - std::floor(data);
    // The threshold is 0.1 in single precision raised in double precision, as always shown.
    if (std::pow(static_cast<double>(0.1f), count) > static_cast<double>(fraction)) {
        return {};
    }
    const std::string text = Fixed(data, count);
    const auto tail = static_cast<std::size_t>(count) + 1;
    return text.size() >= tail ? text.substr(text.size() - tail) : text;
}

std::string TextFormat::GetBigNumberString(std::int64_t number, std::string_view format) {
    constexpr std::int64_t thousand = 1000;
    constexpr std::int64_t million = 1000000;
    if (number <= thousand) {
        return Decimal(number);
    }
    // Double precision keeps the 64-bit counts right to the last shown decimal.
    const int decimals = FixedDecimals(format);
    if (number <= million) {
        return Fixed(static_cast<double>(number) / thousand, decimals) + "k";
    }
    return Fixed(static_cast<double>(number) / million, decimals) + "M";
}

std::string TextFormat::GetShengYuTime(TimeHelper::Ticks total, TimeHelper::Moment start) {
    return GetShengYuTime(total, start, TimeHelper::Now());
}

std::string TextFormat::GetShengYuTime(TimeHelper::Ticks total, TimeHelper::Moment start,
                                       TimeHelper::Moment now) {
    using namespace std::chrono;
    // A clock set back leaves more than the period to wait; whole days of it are not shown.
    const TimeHelper::Ticks period = std::max(total, TimeHelper::Ticks(0));
    const TimeHelper::Ticks remaining = std::max(period - (now - start), TimeHelper::Ticks(0));
    const hh_mm_ss<TimeHelper::Ticks> parts(remaining % days(1));
    return TwoDigits(parts.hours().count()) + ":" + TwoDigits(parts.minutes().count()) + ":" +
           TwoDigits(parts.seconds().count());
}

std::string TextFormat::ShortenName(std::string_view name, std::size_t maxLength) {
    if (engine::Utf8::Length(name) <= maxLength) {
        return std::string(name);
    }
    return std::string(engine::Utf8::Prefix(name, maxLength)) + "...";
}
