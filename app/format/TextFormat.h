#pragma once

#include "app/data/TimeHelper.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The texts the screens show for money (integer cents), large counts, count-downs and the
// player's name. Every number is written in the "C" locale, whatever the device's settings.
class TextFormat final {
public:
    TextFormat() = delete;

    // Digits grouped from the right; values below 10^splitCharCount, and negative ones, stay
    // ungrouped ("999", "-5000", "1,234,567").
    static std::string GetMonoyString(std::int64_t count, char splitChar, int splitCharCount);
    template <std::integral T>
    requires(std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t)) static std::string
        GetMonoyString(T count, char splitChar, int splitCharCount) {
        return GetMonoyString(static_cast<std::int64_t>(count), splitChar, splitCharCount);
    }
    // The same after cutting toward zero (99.9 is "99"); beyond the 64-bit range it saturates.
    static std::string GetMonoyString(double count, char splitChar, int splitCharCount);

    // Whole units, ".", and the rest padded to two digits, without a currency sign; the sign of
    // a negative amount comes first ("-0.05").
    static std::string GetMonoyIntString(std::int64_t data, int rate);
    // "$" and GetMonoyIntString; a negative amount reads "-$0.05".
    static std::string Get_USDShow(std::int64_t data, int rate);

    // The decimal separator and `count` decimals of `data`, or empty text when its fraction is
    // below 0.1^count ("12.5" gives ".5", "20" gives "").
    static std::string GetMoneyFloatUnit(float data, int count);

    // Up to 1000 as it is; then thousands with "k"; above a million, millions with "M".
    // `format` is a fixed-point format such as "f2".
    static std::string GetBigNumberString(std::int64_t number, std::string_view format);

    // Hours (whole days dropped), minutes and seconds left of `total` since `start`, each with two
    // digits ("01:05:09"). The time left is held between 0 and `total`, so a clock set back or a
    // period already passed never shows more than the period or a negative time.
    static std::string GetShengYuTime(TimeHelper::Ticks total, TimeHelper::Moment start);
    static std::string GetShengYuTime(TimeHelper::Ticks total, TimeHelper::Moment start,
                                      TimeHelper::Moment now);

    // The name as it is when it has at most `maxLength` characters, else its first `maxLength`
    // characters and "...". Characters are code points, so a letter is never cut in two.
    static std::string ShortenName(std::string_view name, std::size_t maxLength);
};
