#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

// Integers from the cryptographic source, a uniform range, and division that a zero divisor
// cannot break.
class RandTools final {
public:
    enum class Source { Cryptographic, Seeded };

    RandTools() = delete;

    // A run started with --seed draws from a generator of that seed instead, so that it replays;
    // an empty seed restores the cryptographic source.
    static void UseSeed(std::optional<std::uint64_t> seed);
    static Source SourceInUse();

    // Four cryptographic bytes read as a little-endian signed integer (or 32 bits of the seeded
    // generator).
    static std::int32_t GetRandowInt32();
    // 0 to maxValue − 1 (to maxValue when bContain); 0 when that range is empty. Never negative.
    static std::int32_t GetRandowInt32WithMax(std::int32_t maxValue, bool bContain);
    static std::int32_t GetRandomPercent() { return GetRandowInt32WithMax(100, false); }
    // Uniform from the smaller to the larger number, both included.
    static std::int32_t GetSimpleRandomRange(std::int32_t num1, std::int32_t num2);

    // 0 for a zero divisor, else the remainder with the sign of a.
    template <std::signed_integral T> static T SafeRemainder(T a, T b) {
        // The smallest value over −1 overflows in C++; its remainder is 0 anyway.
        return b == 0 || b == -1 ? T{0} : static_cast<T>(a % b);
    }
    // 0 for a zero divisor, else the quotient cut toward zero; the one quotient beyond the type
    // (smallest value over −1) saturates.
    template <std::signed_integral T> static T SafeDivision(T a, T b) {
        if (b == 0) {
            return T{0};
        }
        if (b == -1 && a == std::numeric_limits<T>::min()) {
            return std::numeric_limits<T>::max();
        }
        return static_cast<T>(a / b);
    }
};
