#pragma once

#include <cmath>
#include <vector>

namespace bingo_tests {

// The statistic of observed counts against expected ones.
inline double ChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - expected[i];
        sum += d * d / expected[i];
    }
    return sum;
}

// The 99 % point of the chi-square distribution (Wilson-Hilferty), close enough from 4 degrees up.
inline double ChiSquare99(int degrees) {
    constexpr double small[] = {0, 6.635, 9.210, 11.345, 13.277, 15.086};
    if (degrees >= 1 && degrees <= 5) {
        return small[degrees];
    }
    const double k = degrees;
    const double z = 2.3263478740;
    const double term = 1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k));
    return k * term * term * term;
}

inline std::vector<double> Uniform(std::size_t bins, double total) {
    return std::vector<double>(bins, total / static_cast<double>(bins));
}

} // namespace bingo_tests
