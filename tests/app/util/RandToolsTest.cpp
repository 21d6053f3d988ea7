/*
 * Checks the random draws and the guarded integer division of RandTools. Draws come from a
 * cryptographic source unless a seed has been set, and that choice is shared by the whole class,
 * so seeded tests hold a ScopedSeed that ends the seeding when it goes out of scope. Unseeded
 * draws can be checked only for range and coverage; seeded ones also for repetition and
 * uniformity.
 */
#include "app/util/RandTools.h"

#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int draws = 2000;
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

TEST(RandTools, GetRandowInt32WithMaxStaysInItsRange) {
    // Including int32Max is the hard case: the matching excluded bound, int32Max + 1, does not fit
    // in 32 bits.
    const struct {
        std::int32_t maxValue;
        bool bContain;
        std::int32_t highest;
    } cases[] = {{5, true, 5}, {5, false, 4}, {1, false, 0}, {100, false, 99}, {int32Max, true, int32Max}};
    for (const auto& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < draws; ++i) {
            const std::int32_t value = RandTools::GetRandowInt32WithMax(c.maxValue, c.bContain);
            ASSERT_GE(value, 0) << c.maxValue;
            ASSERT_LE(value, c.highest) << c.maxValue;
            seen.insert(value);
        }
        // Full coverage is asked of small ranges only. With six values the chance that 2000 draws
        // miss one is about 6 × (5/6)^2000, practically nil, while int32Max + 1 values could never
        // all come up.
        if (c.highest <= 5) {
            EXPECT_EQ(static_cast<std::int32_t>(seen.size()), c.highest + 1) << "every value comes up";
        }
    }
    // Without its upper end a range up to 0 is empty; the answer is still 0.
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(0, false), 0);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(-1, true), 0);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(-7, false), 0) << "a negative range gives 0";
}

TEST(RandTools, GetSimpleRandomRangeIncludesBothEndsInEitherOrder) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < draws; ++i) {
        seen.insert(RandTools::GetSimpleRandomRange(3, 1));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3}));
    for (int i = 0; i < 100; ++i) {
        RandTools::GetSimpleRandomRange(int32Min, int32Max); // the full range does not overflow
    }
    EXPECT_EQ(RandTools::GetSimpleRandomRange(int32Max, int32Max), int32Max);
}

TEST(RandTools, SafeDivisionNeverFails) {
    // Division by zero gives 0 for both results. int32Min / −1 would be 2147483648, one more than
    // fits and undefined in plain C++, so the quotient stops at int32Max. Otherwise results are
    // cut toward zero: −7 / 2 is −3 with −1 left over.
    const struct {
        std::int32_t a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, 0, 0, 0}, {int32Min, -1, int32Max, 0}, {int32Min, 1, int32Min, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandTools::SafeDivision(c.a, c.b), c.quotient) << c.a << "/" << c.b;
        EXPECT_EQ(RandTools::SafeRemainder(c.a, c.b), c.remainder) << c.a << "%" << c.b;
    }
}

// Draws from the seed it is given for as long as it lives, then from the cryptographic source again.
class ScopedSeed final {
public:
    explicit ScopedSeed(std::uint64_t seed) { RandTools::UseSeed(seed); }
    // A copy would end the seeding when it is destroyed, while the first object still counts on
    // it.
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;
    ~ScopedSeed() { RandTools::UseSeed(std::nullopt); }
};

std::vector<std::int32_t> Draws(int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        // Alternating the two kinds of draw makes one comparison cover both.
        values.push_back(i % 2 == 0 ? RandTools::GetRandowInt32()
                                    : RandTools::GetRandowInt32WithMax(100, false));
    }
    return values;
}

TEST(RandTools, TheSameSeedDrawsTheSameSequence) {
    std::vector<std::int32_t> first;
    {
        ScopedSeed seed(7);
        EXPECT_EQ(RandTools::SourceInUse(), RandTools::Source::Seeded);
        first = Draws(64);
    }
    {
        // The same seed starts the sequence from its beginning again, not from where the first
        // scope left off.
        ScopedSeed seed(7);
        EXPECT_EQ(Draws(64), first);
    }
    ScopedSeed other(8);
    EXPECT_NE(Draws(64), first) << "another seed draws another sequence";
}

TEST(RandTools, SeededDrawsLeaveTheDefaultGeneratorsSequenceAlone) {
    engine::Random::Default().Seed(5);
    const std::uint64_t alone = engine::Random::Default().Below(1'000'000'007);
    engine::Random::Default().Seed(5);
    // The seed equals the one just given to the default generator. If the eight draws below came
    // from that generator, the next value would be its ninth and not its first.
    ScopedSeed seed(5);
    Draws(8);
    EXPECT_EQ(engine::Random::Default().Below(1'000'000'007), alone);
}

TEST(RandTools, SeededPercentsAreUniform) {
    ScopedSeed seed(2024);
    constexpr int bins = 100;
    constexpr int perBin = 200;
    std::array<int, bins> counts{};
    // 100 bins × 200 make 20000 draws, so 200 are expected for each percent.
    for (int i = 0; i < bins * perBin; ++i) {
        const std::int32_t percent = RandTools::GetRandomPercent();
        ASSERT_GE(percent, 0);
        ASSERT_LT(percent, bins);
        ++counts[static_cast<std::size_t>(percent)];
    }
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - perBin) * (count - perBin) / static_cast<double>(perBin);
    }
    EXPECT_LT(chiSquare, 134.64) << "99 % critical value for 99 degrees of freedom";
}

TEST(RandTools, WithoutASeedTheDrawsStayCryptographic) {
    { ScopedSeed seed(7); }
    EXPECT_EQ(RandTools::SourceInUse(), RandTools::Source::Cryptographic);
    // Two runs of 64 draws agree by chance as often as someone guesses over a thousand random bits.
    EXPECT_NE(Draws(64), Draws(64));
}

} // namespace
