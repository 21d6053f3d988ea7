#pragma once

#include <concepts>
#include <limits>

namespace BingoTime {

// A sum held at the limits of its type, for money and counters read from stored data.
template <std::signed_integral T> constexpr T SaturatingAdd(T value, T amount) {
    if (amount > 0 && value > std::numeric_limits<T>::max() - amount) {
        return std::numeric_limits<T>::max();
    }
    if (amount < 0 && value < std::numeric_limits<T>::min() - amount) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value + amount);
}

} // namespace BingoTime
