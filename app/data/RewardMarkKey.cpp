/*
 * Joins the two preference keys of a mark to RewardMark's timekeeping. Storing goes through Store,
 * which writes ticks and offset and then tells RewardMark; reading goes through Read, which checks
 * the text and puts now in place of a missing or malformed one. A read can therefore write to the
 * store.
 */
#include "app/data/RewardMarkKey.h"

#include "app/data/TickText.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

RewardMark::Stored RewardMarkKey::Read(const TimeHelper::Reading& now) const {
    // Read as text: the tick key's own first read would store the moment without its zone.
    const std::string text = engine::Prefs::GetString(ticks.name);
    const auto stored = TickText::Parse(text);
    if (!stored) {
        if (!text.empty()) {
            spdlog::warn("{} holds {}, which is not a moment; it counts from now", ticks.name,
                         engine::LogQuote(text));
        }
        // The mark remembered here equals the one returned, so Elapsed finds it and gives exactly
        // zero.
        StoreNow(now);
        return RewardMark::At(TickText::FromMoment(now.local), now);
    }
    if (!offset.Exists()) {
        return {*stored, std::nullopt};
    }
    return {*stored, RewardMark::ValidOffset(offset.name, offset.Get())};
}

TimeHelper::Ticks RewardMarkKey::Elapsed(const TimeHelper::Reading& now) const {
    return RewardMark::Elapsed(ticks.name, Read(now), now);
}

std::int64_t RewardMarkKey::LocalTicks() const {
    return Read(TimeHelper::Read()).ticks;
}

void RewardMarkKey::Store(std::int64_t localTicks, const TimeHelper::Reading& now) const {
    const RewardMark::Stored mark = RewardMark::At(localTicks, now);
    ticks.Set(mark.ticks);
    // At fills the offset in each mark it makes, so there is a value to dereference.
    offset.Set(*mark.utcOffsetSeconds);
    // Remembered with the ticks and the offset just written, because Elapsed compares both with
    // what Read returns.
    RewardMark::Remember(ticks.name, mark, now);
}

void RewardMarkKey::StoreNow(const TimeHelper::Reading& now) const {
    Store(TickText::FromMoment(now.local), now);
}

void RewardMarkKey::StoreText(std::string_view localTicks) const {
    if (const auto parsed = TickText::Parse(localTicks)) {
        Store(*parsed, TimeHelper::Read());
        return;
    }
    spdlog::warn("{} is not a moment; {} keeps its value", engine::LogQuote(localTicks), ticks.name);
}
