#pragma once

#include <optional>
#include <string>
#include <string_view>

// Sums of pays over every deal and draw pass 2^63 at the top prizes, so they are kept in 128 bits.
__extension__ using WideInt = __int128;

// A paytable's return as an exact fraction of the coins bet: what the optimal player gets back per coin.
struct ExactReturn final {
    WideInt numerator = 0;
    WideInt denominator = 1;

    double Ratio() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    double Percent() const { return Ratio() * 100.0; }
    bool operator==(const ExactReturn&) const = default;

    // Decimal text of a 128-bit integer, and back; none for anything that is not one in range.
    static std::string ToText(WideInt value);
    static std::optional<WideInt> FromText(std::string_view text);
};
