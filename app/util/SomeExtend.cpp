/*
 * Text is decoded to code points before the pairwise check, weights are picked by running sum, and
 * week bounds are counted back from a day to its Sunday.
 */
#include "app/util/SomeExtend.h"

#include "engine/text/Utf8.h"

#include <numeric>

namespace {
using namespace std::chrono;
}

bool SomeExtend::HaveRepeat(std::string_view text) {
    const std::u32string characters = engine::Utf8::Decode(text);
    return HaveRepeat(characters, std::equal_to<>());
}

int SomeExtend::RandomGetIndexByProbability(const std::vector<float>& p) {
    if (p.empty()) {
        return 0;
    }
    // With weights 1 and 3, r lies in 0 to 4; a draw of 2.5 passes the first sum, 1, and stops at
    // the second, 4, giving index 1.
    const float total = std::accumulate(p.begin(), p.end(), 0.0f);
    const float r = engine::Random::Default().Range(0.0f, total);
    float running = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        running += p[i];
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

TimeHelper::Moment SomeExtend::GetWeekStartTime(TimeHelper::Moment now) {
    const auto day = floor<days>(now);
    // c_encoding counts from Sunday as 0, so a Wednesday goes back 3 days and a Sunday stays put.
    const auto sinceSunday = days(weekday(day).c_encoding());
    const auto fraction = now - floor<seconds>(now);
    return TimeHelper::Moment(day - sinceSunday) + fraction;
}

TimeHelper::Moment SomeExtend::GetWeekEndTime(TimeHelper::Moment now) {
    const auto day = floor<days>(now);
    return TimeHelper::Moment(day - days(weekday(day).c_encoding()) + days(7));
}
