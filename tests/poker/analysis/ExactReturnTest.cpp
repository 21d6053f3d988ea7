/*
 * Checks that 128-bit integers survive the trip to decimal text and back, and that malformed or
 * out-of-range text yields no value.
 */
#include "poker/analysis/ExactReturn.h"

#include <gtest/gtest.h>

namespace {

__extension__ using WideUnsigned = unsigned __int128;

// Shifting in the unsigned type avoids signed overflow: 2^127 fits there, and one less is the
// signed maximum.
const WideInt wideMax = static_cast<WideInt>((WideUnsigned{1} << 127U) - 1);
const WideInt wideMin = -wideMax - 1;

TEST(ExactReturn, TextRoundTripsEveryMagnitude) {
    for (const WideInt value : {WideInt{0}, WideInt{7}, WideInt{-42}, wideMax, wideMin, wideMax / 3}) {
        const auto back = ExactReturn::FromText(ExactReturn::ToText(value));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == value);
    }
    EXPECT_EQ(ExactReturn::ToText(wideMax), "170141183460469231731687303715884105727");
}

TEST(ExactReturn, TextThatIsNotAnIntegerInRangeIsRefused) {
    // The first two long numbers lie just one beyond the maximum and the minimum.
    for (const char* text :
         {"", "-", "12a", " 1", "1.5", "170141183460469231731687303715884105728",
          "-170141183460469231731687303715884105729", "99999999999999999999999999999999999999999"}) {
        EXPECT_FALSE(ExactReturn::FromText(text).has_value()) << text;
    }
    EXPECT_TRUE(ExactReturn::FromText("-170141183460469231731687303715884105728").has_value());
}

} // namespace
