/*
 * Reads the wall clock, its UTC offset and a steady count as one Reading, turns moments into
 * round-trip text and back, and keeps date marks in the preference store. Now and the mark methods
 * take the time through Read, so a clock set with SetClock governs them too. SaveTime writes a
 * mark with Format; ReadTime gets it back through Parse, and GetDayTime and the day-shifting
 * SaveTime both build on ReadTime, so a malformed mark is absent for them.
 */
#include "app/data/TimeHelper.h"

#include "engine/log/LogExcerpt.h"
#include "engine/store/Prefs.h"

#include <charconv>
#include <ctime>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

namespace {

using Moment = TimeHelper::Moment;
using Ticks = TimeHelper::Ticks;
using namespace std::chrono;

// Seven decimals, because a second holds 10'000'000 ticks.
constexpr int fractionDigits = 7;

// A fixed-width decimal field at `offset`; empty when any of its characters is not a digit.
std::optional<int> Field(std::string_view text, std::size_t offset, std::size_t width) {
    // Checked first, as the pointers below must stay inside the text.
    if (offset + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + offset;
    const auto [end, error] = std::from_chars(first, first + width, value);
    // from_chars takes a minus sign and stops quietly at the first non-digit: in a field of two,
    // "-5" would pass as a number and "1a" would end one character short. Both are refused here.
    if (error != std::errc() || end != first + width || *first == '-' || *first == '+') {
        return std::nullopt;
    }
    return value;
}

bool HasAt(std::string_view text, std::size_t offset, std::string_view choices) {
    return offset < text.size() && choices.find(text[offset]) != std::string_view::npos;
}

// The fraction of a second after the seconds field: "" or "." and 1 to 7 digits.
std::optional<Ticks> Fraction(std::string_view rest) {
    if (rest.empty()) {
        return Ticks(0);
    }
    const std::size_t digits = rest.size() - 1;
    if (rest[0] != '.' || digits == 0 || digits > fractionDigits) {
        return std::nullopt;
    }
    const auto value = Field(rest, 1, digits);
    if (!value) {
        return std::nullopt;
    }
    // Absent digits count as zeros on the right: ".25" reads as 25 from 2 digits, and five
    // multiplications make it 2500000 ticks, a quarter of a second.
    int scaled = *value;
    for (std::size_t i = digits; i < fractionDigits; ++i) {
        scaled *= 10;
    }
    return Ticks(scaled);
}

// The boot-time clock counts the time the machine sleeps, which the plain monotonic clock
// skips: a game left open overnight still sees the night pass.
Ticks SteadyNow() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return duration_cast<Ticks>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
#endif
    // Reached where the boot-time clock is not defined or its call fails.
    return duration_cast<Ticks>(steady_clock::now().time_since_epoch());
}

} // namespace

TimeHelper::Reading TimeHelper::Read() {
    return injectedClock ? injectedClock() : SystemReading();
}

Moment TimeHelper::Now() {
    return Read().local;
}

void TimeHelper::SetClock(Clock replacement) {
    injectedClock = std::move(replacement);
}

TimeHelper::Reading TimeHelper::SystemReading() {
    // One sample serves both the moment and the offset, so the two cannot fall on different sides
    // of a zone change.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // Seconds east of UTC with daylight saving included, so adding them to UTC gives local time.
    const std::chrono::seconds offset(parts.tm_gmtoff);
    return {Moment(duration_cast<Ticks>(now.time_since_epoch()) + duration_cast<Ticks>(offset)), offset,
            SteadyNow()};
}

Moment TimeHelper::MinValue() {
    return Moment(local_days(year(1) / January / 1));
}

std::string TimeHelper::Format(Moment moment) {
    // Rounds down to midnight even before 1970, where the count is negative; truncating would pick
    // the following day there and leave a negative time of day.
    const auto day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss<Ticks> time(moment - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<Moment> TimeHelper::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss[.fffffff]
    constexpr std::size_t fixedLength = 19;
    // The length and the separators are settled first, so the fields can then be read by position
    // alone and the substr for the fraction starts within the text.
    if (text.size() < fixedLength || !HasAt(text, 4, "-") || !HasAt(text, 7, "-") || !HasAt(text, 10, "T ") ||
        !HasAt(text, 13, ":") || !HasAt(text, 16, ":")) {
        return std::nullopt;
    }
    const auto y = Field(text, 0, 4);
    const auto mo = Field(text, 5, 2);
    const auto d = Field(text, 8, 2);
    const auto h = Field(text, 11, 2);
    const auto mi = Field(text, 14, 2);
    const auto s = Field(text, 17, 2);
    const auto fraction = Fraction(text.substr(fixedLength));
    // Seconds end at 59, so a leap second written as 60 is refused.
    if (!y || !mo || !d || !h || !mi || !s || !fraction || *h > 23 || *mi > 59 || *s > 59) {
        return std::nullopt;
    }
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    // ok() turns down dates that do not exist, such as 30 February. Year 0 is valid to chrono but
    // lies before MinValue().
    if (!date.ok() || *y == 0) {
        return std::nullopt;
    }
    return Moment(local_days(date)) + hours(*h) + minutes(*mi) + seconds(*s) + *fraction;
}

std::string_view TimeHelper::KeyOf(TimeHelperType type) {
    switch (type) {
    case TimeHelperType::Intall_Self_Time:
        return "Intall_Self_Time";
    case TimeHelperType::watchVideoAds:
        return "watchVideoAds";
    case TimeHelperType::shareDay:
        return "shareDay";
    case TimeHelperType::shareWeek:
        return "shareWeek";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Intall_Self_Time";
}

void TimeHelper::SaveTime(TimeHelperType type, bool replace) {
    // The presence of the key decides, not its content: a malformed mark also stays until
    // `replace` is set.
    if (replace || !engine::Prefs::HasKey(KeyOf(type))) {
        engine::Prefs::SetString(KeyOf(type), Format(Now()));
    }
}

// An int argument selects this overload and a bool the other. The shift starts from the stored
// moment, not from now: 1 May 13:45 with 3 becomes 4 May 13:45, and a negative count moves it
// back.
void TimeHelper::SaveTime(TimeHelperType type, int addDay) {
    if (const auto mark = ReadTime(type)) {
        engine::Prefs::SetString(KeyOf(type), Format(*mark + days(addDay)));
    }
}

std::optional<Moment> TimeHelper::ReadTime(TimeHelperType type) {
    if (!engine::Prefs::HasKey(KeyOf(type))) {
        return std::nullopt;
    }
    const std::string text = engine::Prefs::GetString(KeyOf(type));
    const auto mark = Parse(text);
    if (!mark) {
        spdlog::warn("The stored date mark {} {} is not a date; it counts as absent", KeyOf(type),
                     engine::LogQuote(text));
    }
    return mark;
}

int TimeHelper::GetDayTime(TimeHelperType type) {
    const auto mark = ReadTime(type);
    // The cast truncates towards zero: 47 hours count as 1 day, and a mark less than a day ahead
    // gives 0. Local times are subtracted, so a change of zone shifts the result.
    return mark ? static_cast<int>(duration_cast<days>(Now() - *mark).count()) : 0;
}
