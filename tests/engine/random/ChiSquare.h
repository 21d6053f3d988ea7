#pragma once

#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>

namespace engine::testing {

// Pearson's statistic for counts that should all be equal.
inline double ChiSquare(std::span<const std::int64_t> counts) {
    const double total = static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0.0;
    for (const std::int64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

// The value a chi-square statistic exceeds with probability 1 %, by the Wilson-Hilferty
// approximation (within 1 % of the tabled values from 2 degrees of freedom up).
inline double ChiSquareCritical99(int degreesOfFreedom) {
    constexpr double z99 = 2.326347874;
    const double k = degreesOfFreedom;
    const double term = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - term + z99 * std::sqrt(term), 3.0);
}

} // namespace engine::testing
