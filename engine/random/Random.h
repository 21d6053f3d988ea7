#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <span>

namespace engine {

// The game's seedable generator, and the process's cryptographic source. A run started with
// --seed replays the same draws; otherwise the default generator is seeded from the OS.
class Random final {
public:
    // Seeded from the cryptographic source.
    Random();
    explicit Random(std::uint64_t seed);

    // The process-wide generator.
    static Random& Default();

    void Seed(std::uint64_t seed);

    // Uniform in [a, b). Returns a when b <= a, so an empty range never fails.
    int Range(int a, int b);
    // Uniform in [a, b], both ends possible; a > b gives a value in [b, a].
    float Range(float a, float b);
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);

    // Fisher-Yates over items[start..]; the items before start keep their places.
    template <std::ranges::random_access_range Items>
    requires std::ranges::sized_range<Items>
    void Shuffle(Items&& items, std::size_t start = 0) {
        using Offset = std::ranges::range_difference_t<Items>;
        const auto first = std::ranges::begin(items);
        for (std::size_t last = std::ranges::size(items); last > start + 1; --last) {
            const std::size_t chosen = start + Below(last - start);
            std::ranges::iter_swap(first + static_cast<Offset>(last - 1),
                                   first + static_cast<Offset>(chosen));
        }
    }

    // Fills the bytes from getrandom(2); throws std::system_error if the OS cannot provide them.
    static void CryptoBytes(std::span<std::byte> bytes);
    static std::uint32_t CryptoUInt32();
    static std::uint64_t CryptoUInt64();

private:
    std::mt19937_64 engine;
};

} // namespace engine
