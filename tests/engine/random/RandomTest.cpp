/*
 * Checks the random generator for range, evenness and repeatability. Draws are sorted into bins
 * and their chi-square statistic is held against the value that chance exceeds once in a hundred;
 * because the seeds are fixed, a result repeats from run to run. A change to the generator's
 * algorithm can therefore fail these tests by chance, and the seeds may need choosing again. The
 * crypto functions take no seed, so they are judged only by results that chance makes practically
 * impossible.
 */
#include "engine/random/Random.h"
#include "ChiSquare.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::ChiSquare;
using engine::testing::ChiSquareCritical99;

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

TEST(Random, IntRangeIsUniformOverHalfOpenRange) {
    const struct {
        int a;
        int b;
        int bins; // divides b - a, so every bin holds as many values
    } cases[] = {
        {0, 10, 10}, {-3, 4, 7}, {0, 2, 2}, {40, 41, 1}, {0, 1 << 30, 16}, {intMin, intMax, 15},
    };
    constexpr int draws = 200'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.a << ", " << c.b << ")");
        Random random(1234);
        // Subtracting in 64 bits matters for the widest case: intMax - intMin is 4294967295, which
        // overflows an int.
        const auto span = static_cast<std::uint64_t>(std::int64_t{c.b} - c.a);
        std::vector<std::int64_t> counts(static_cast<std::size_t>(c.bins));
        int lowest = intMax;
        int highest = intMin;
        for (int draw = 0; draw < draws; ++draw) {
            const int value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // span / bins is the width of a bin: for 0 to 1 << 30 in 16 bins it is 67108864, so a
            // value of 67108864 falls in bin 1.
            ++counts[static_cast<std::uint64_t>(std::int64_t{value} - c.a) / (span / c.bins)];
        }
        // With at most ten values and 200,000 draws, both the first value and the last before b
        // are sure to appear.
        if (span <= 10) {
            EXPECT_EQ(lowest, c.a);
            EXPECT_EQ(highest, c.b - 1);
        }
        // One bin leaves 0 degrees of freedom, by which the critical value would divide.
        if (c.bins > 1) {
            EXPECT_LT(ChiSquare(counts), ChiSquareCritical99(c.bins - 1));
        }
    }
}

// An empty or reversed range returns a, even where b - a would overflow an int.
TEST(Random, EmptyIntRangeGivesItsStart) {
    const struct {
        int a;
        int b;
    } cases[] = {{5, 5}, {5, 2}, {intMax, intMin}, {intMin, intMin}};
    Random random(7);
    for (const auto& c : cases) {
        EXPECT_EQ(random.Range(c.a, c.b), c.a) << c.a << ", " << c.b;
    }
}

// Unlike the int range, this one includes both ends and accepts them in either order.
TEST(Random, FloatRangeStaysWithinBothEndsAndIsUniform) {
    const struct {
        float a;
        float b;
    } cases[] = {
        {0.0f, 1.0f}, {-2.5f, 7.0f}, {3.0f, -1.0f}, {1.0f, 1.0f}, {-1e30f, 1e30f}, {0.1f, 0.1000001f},
    };
    constexpr int draws = 100'000;
    constexpr int bins = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.a << ", " << c.b << "]");
        Random random(99);
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        std::vector<std::int64_t> counts(bins);
        for (int draw = 0; draw < draws; ++draw) {
            const float value = random.Range(c.a, c.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            // A range of one point has no width to divide by.
            if (high > low) {
                const double position =
                    (static_cast<double>(value) - low) / (static_cast<double>(high) - low);
                // A value equal to high has position 1.0 and would land in bin 10, past the end,
                // so it is counted in bin 9.
                ++counts[std::min(bins - 1, static_cast<int>(position * bins))];
            }
        }
        // Between 0.1 and 0.1000001 lie only about a dozen floats, too few to spread evenly over
        // ten bins.
        if (high - low > 1.0f) {
            EXPECT_LT(ChiSquare(counts), ChiSquareCritical99(bins - 1));
        }
    }
}

TEST(Random, ValueReachesBothEnds) {
    // Each end has a chance of 1 in 2^24 + 1 a draw; this seed's first million draws hold both.
    Random random(396);
    bool sawZero = false;
    bool sawOne = false;
    for (int draw = 0; draw < 1'000'000; ++draw) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sawZero = sawZero || value == 0.0f;
        sawOne = sawOne || value == 1.0f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
}

TEST(Random, SameSeedReplaysTheSameDraws) {
    Random first(42);
    std::vector<int> drawn(100);
    for (int& value : drawn) {
        value = first.Range(0, 1000);
    }
    // Default() is one shared generator, so this changes its state for whatever draws from it
    // later. Drawing from it and second in turn shows that neither disturbs the other.
    Random::Default().Seed(42);
    Random second(1);
    second.Seed(42);
    for (const int value : drawn) {
        EXPECT_EQ(Random::Default().Range(0, 1000), value);
        EXPECT_EQ(second.Range(0, 1000), value);
    }
}

TEST(Random, ShuffleIsAPermutationOfTheItemsFromTheStart) {
    const struct {
        std::size_t size;
        std::size_t start;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {10, 0}, {52, 0}, {10, 3}, {10, 9}, {10, 10}, {5, 8}};
    Random random(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " items from " << c.start);
        std::vector<int> items(c.size);
        std::iota(items.begin(), items.end(), 0);
        random.Shuffle(items, c.start);
        // A start beyond the end, such as 8 for 5 items, leaves the whole list in place.
        const std::size_t fixed = std::min(c.start, c.size);
        for (std::size_t index = 0; index < fixed; ++index) {
            EXPECT_EQ(items[index], static_cast<int>(index)) << "an item before the start moved";
        }
        // Sorting the shuffled part must give back the original numbers, which shows that none was
        // lost or doubled.
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(fixed), items.end());
        for (std::size_t index = 0; index < c.size; ++index) {
            EXPECT_EQ(items[index], static_cast<int>(index));
        }
    }
}

TEST(Random, ShuffleMakesEveryOrderEquallyLikely) {
    const struct {
        std::size_t start;
        int orders; // (4 - start)!
    } cases[] = {{0, 24}, {1, 6}, {2, 2}};
    constexpr int shuffles = 120'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start);
        Random random(2024);
        std::map<std::array<int, 4>, std::int64_t> seen;
        for (int shuffle = 0; shuffle < shuffles; ++shuffle) {
            std::array<int, 4> items = {0, 1, 2, 3};
            random.Shuffle(items, c.start);
            ++seen[items];
        }
        // Must hold before the statistic: an order never drawn has no entry in the map, so it
        // would go uncounted instead of counting as 0. For start 0 each of the 24 orders is
        // expected 5000 times.
        ASSERT_EQ(static_cast<int>(seen.size()), c.orders);
        std::vector<std::int64_t> counts;
        counts.reserve(seen.size());
        for (const auto& [order, count] : seen) {
            counts.push_back(count);
        }
        EXPECT_LT(ChiSquare(counts), ChiSquareCritical99(c.orders - 1));
    }
}

TEST(Random, CryptoBytesFillTheWholeBuffer) {
    // Larger than one getrandom call is promised to fill at once.
    std::vector<std::byte> first(1 << 20);
    std::vector<std::byte> second(first.size());
    Random::CryptoBytes(first);
    Random::CryptoBytes(second);
    // The buffers start as zeros, so an unfilled end would give 4096 of them, against 4096 / 256 =
    // 16 by chance.
    const auto zeros = std::count(first.end() - 4096, first.end(), std::byte{0});
    EXPECT_LT(zeros, 64) << "the end of the buffer was left unfilled"; // about 16 expected
    EXPECT_NE(first, second);
    EXPECT_NE(Random::CryptoUInt64(), Random::CryptoUInt64());
    const std::uint32_t firstNumber = Random::CryptoUInt32();
    // Two 32-bit numbers may match once in about four billion runs, so a third is drawn, and only
    // if both match the first does the test fail.
    EXPECT_TRUE(firstNumber != Random::CryptoUInt32() || firstNumber != Random::CryptoUInt32());
}

} // namespace
