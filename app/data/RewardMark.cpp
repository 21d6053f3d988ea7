/*
 * Measures the age of a reward mark in one of two ways: by the wall clock compared in UTC, or, for
 * a mark written in this run, by the steady clock. Remember files the mark under its name with its
 * age and the steady count at that instant. Elapsed trusts that entry only while the mark handed
 * in equals it, and otherwise falls back to WallElapsed.
 */
#include "app/data/RewardMark.h"

#include "app/data/TickText.h"

#include <spdlog/spdlog.h>

RewardMark::Stored RewardMark::At(std::int64_t localTicks, const TimeHelper::Reading& now) {
    return {localTicks, static_cast<std::int32_t>(now.utcOffset.count())};
}

std::optional<std::int32_t> RewardMark::ValidOffset(std::string_view name, std::int64_t seconds) {
    // Tested in 64 bits, so the narrowing below cannot lose anything; exactly 18 hours either way
    // passes.
    if (seconds < -maxOffsetSeconds || seconds > maxOffsetSeconds) {
        spdlog::warn("{} holds a UTC offset of {} s, which no zone has; the current zone stands for it", name,
                     seconds);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(seconds);
}

TimeHelper::Ticks RewardMark::WallElapsed(const Stored& mark, const TimeHelper::Reading& now) {
    const std::chrono::seconds offset =
        mark.utcOffsetSeconds ? std::chrono::seconds(*mark.utcOffsetSeconds) : now.utcOffset;
    // Example: a mark of 10:00 at +2 h is 08:00 UTC; read at 12:00 at +3 h, which is 09:00 UTC, it
    // is one hour old.
    return now.Utc() - (TickText::ToMoment(mark.ticks) - offset);
}

TimeHelper::Ticks RewardMark::Elapsed(std::string_view name, const Stored& mark,
                                      const TimeHelper::Reading& now) {
    const auto found = written.find(name);
    if (found != written.end() && found->second.mark == mark) {
        // The age when written need not be zero, since a mark may be stored for a moment before or
        // after now.
        return found->second.ageWhenWritten + (now.steady - found->second.steadyWhenWritten);
    }
    return WallElapsed(mark, now);
}

void RewardMark::Remember(std::string_view name, const Stored& mark, const TimeHelper::Reading& now) {
    written.insert_or_assign(std::string(name), Written{mark, WallElapsed(mark, now), now.steady});
}

void RewardMark::Forget(std::string_view name) {
    if (const auto found = written.find(name); found != written.end()) {
        written.erase(found);
    }
}

void RewardMark::StartRun() {
    written.clear();
}
