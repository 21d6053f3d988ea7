/*
 * Runs delayed and repeated calls from Update. Requests wait in three maps, for keyed calls,
 * condition loops and unkeyed calls, under serial numbers from one shared counter. Each Update
 * drops entries whose owner is gone, resumes paused loops, lists the serials that are due and runs
 * them in the order of their requests. A call may add, cancel or clear requests while it runs, so
 * the run methods work on copied callbacks and look a serial up again before touching its entry. A
 * request made during an Update waits for a later one.
 */
#include "app/util/SchudleManger.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <spdlog/spdlog.h>

// The maps are ordered by serial, so finding a key walks the entries. Schudle and LoopSchudle
// refuse a pending key, so the first match is enough.
template <class Map> auto SchudleManger::FindKey(Map& map, const Key& key) {
    return std::ranges::find_if(map, [&key](const auto& entry) { return entry.second.key == key; });
}

SchudleManger::Wait SchudleManger::WaitFromNow(bool paused) {
    return Wait{engine::Time::Now(), engine::Time::Frame(), paused};
}

// The frame test keeps a request out of the frame it was made in, even with a time of 0. The
// tolerance lets a sum that falls just short through rounding count as reached.
bool SchudleManger::IsDue(const Wait& wait, double time, double now, std::uint64_t frame) {
    return !wait.paused && frame > wait.frame && now + engine::timeTolerance >= wait.start + time;
}

// Negative times pass unchanged and act like 0, since the wait still needs a later frame.
double SchudleManger::CheckedTime(double time) {
    if (!std::isfinite(time)) {
        // A wait that never ends would hold its key for the whole run.
        spdlog::warn("Scheduler: a wait of {} seconds was asked for; waiting one frame instead", time);
        return 0;
    }
    return time;
}

// An exception ends here as false, so one failing call does not keep the others of the same Update
// from running.
bool SchudleManger::Called(const engine::Callback<>& callback) {
    try {
        return callback.Invoke();
    } catch (const std::exception& error) {
        spdlog::error("Scheduler: a scheduled call failed and its request is dropped: {}", error.what());
    } catch (...) {
        spdlog::error("Scheduler: a scheduled call failed and its request is dropped");
    }
    return false;
}

// Empty means no answer: the owner is gone or the condition threw. RunCondition then drops the
// loop without its finish callback, while false ends it with that callback.
std::optional<bool> SchudleManger::Asked(const LoopCondition& condition) {
    if (!condition.IsOwnerAlive()) {
        return std::nullopt;
    }
    try {
        return condition.Evaluate();
    } catch (const std::exception& error) {
        spdlog::error("Scheduler: a loop condition failed and its loop is dropped: {}", error.what());
    } catch (...) {
        spdlog::error("Scheduler: a loop condition failed and its loop is dropped");
    }
    return std::nullopt;
}

void SchudleManger::Schudle(const engine::Callback<>& action, double time, bool isLoop,
                            std::int32_t loopCount, const engine::Callback<>& loopFinishCallback) {
    const Key key = KeyOf(action);
    // A request for a pending key is ignored along with its new time and count; to change them,
    // the old one must be removed first.
    if (action.IsEmpty() || FindKey(m_SchudleItems, key) != m_SchudleItems.end()) {
        return;
    }
    SchudelItem item;
    item.action = action;
    item.time = CheckedTime(time);
    item.isLoop = isLoop;
    item.loopCount = loopCount;
    item.loopFinishCallback = loopFinishCallback;
    AddKeyed(std::move(item));
}

void SchudleManger::AddKeyed(SchudelItem item) {
    const Serial serial = nextSerial++;
    const Key key = KeyOf(item.action);
    // A loop of zero calls runs its finish callback before the request returns. The entry is
    // stored first because FinishLoop finds the callback through it.
    const bool doneAtOnce = item.isLoop && item.loopCount == 0;
    m_SchudleItems.emplace(serial, KeyedEntry{key, std::move(item), WaitFromNow()});
    if (doneAtOnce) {
        FinishLoop(serial);
    }
}

void SchudleManger::UnSchudle(const engine::Callback<>& action) {
    const Key key = KeyOf(action);
    if (const auto found = FindKey(m_SchudleItems, key); found != m_SchudleItems.end()) {
        m_SchudleItems.erase(found);
    }
}

// Only sets a flag, which a loop takes up after its next call; unless the stop comes from within
// the action, one more call is therefore made. A one-shot runs regardless.
void SchudleManger::StopLoopSchudle(const engine::Callback<>& action) {
    const Key key = KeyOf(action);
    if (const auto found = FindKey(m_SchudleItems, key); found != m_SchudleItems.end()) {
        found->second.item.isStop = true;
    }
}

void SchudleManger::StartLoopSchudle(const engine::Callback<>& action, double time, std::int32_t loopCount,
                                     const engine::Callback<>& loopFinishCallback) {
    const Key key = KeyOf(action);
    if (const auto found = FindKey(m_SchudleItems, key); found != m_SchudleItems.end()) {
        // A pending loop keeps its old time, count, calls already made and finish callback; the
        // new arguments are not used.
        found->second.item.isStop = false;
        return;
    }
    Schudle(action, time, true, loopCount, loopFinishCallback);
}

// Condition loops and unkeyed calls go on.
void SchudleManger::ClearAll() {
    m_SchudleItems.clear();
}

// No key is compared, so the same action requested twice runs twice.
void SchudleManger::MustExecuteSchudle(const engine::Callback<>& action, double time) {
    if (action.IsEmpty()) {
        return;
    }
    mustExecuteCalls.emplace(nextSerial++, UnkeyedEntry{action, CheckedTime(time), WaitFromNow()});
}

void SchudleManger::LoopSchudle(const LoopCondition& condition, double time,
                                const engine::Callback<>& finshCallback) {
    const Key key = KeyOf(condition);
    if (condition.IsEmpty() || FindKey(_newActions, key) != _newActions.end()) {
        return;
    }
    LoopSchudleItem item{condition, CheckedTime(time), false, finshCallback};
    // The condition is first asked after the wait, not at once.
    _newActions.emplace(nextSerial++, ConditionEntry{key, std::move(item), WaitFromNow()});
}

void SchudleManger::RemoveSchudle(const LoopCondition& condition) {
    const Key key = KeyOf(condition);
    if (const auto found = FindKey(_newActions, key); found != _newActions.end()) {
        _newActions.erase(found);
    }
}

void SchudleManger::RemoveLoopSchudleAll() {
    _newActions.clear();
}

// The timer keeps running while stopped: RunCondition skips the question and begins the next wait,
// so after Startchudle the condition is asked at the next due time.
void SchudleManger::StopSchudle(const LoopCondition& condition) {
    const Key key = KeyOf(condition);
    if (const auto found = FindKey(_newActions, key); found != _newActions.end()) {
        found->second.item.isStop = true;
    }
}

void SchudleManger::Startchudle(const LoopCondition& condition) {
    const Key key = KeyOf(condition);
    if (const auto found = FindKey(_newActions, key); found != _newActions.end()) {
        found->second.item.isStop = false;
    }
}

void SchudleManger::Update() {
    // Read once, so that new waits begun in this pass count from the same moment.
    const double now = engine::Time::Now();
    const std::uint64_t frame = engine::Time::Frame();
    DropCallsOfDestroyedOwners();
    ResumeNoticedLoops(now, frame);
    for (const auto& [serial, family] : DueCalls(now, frame)) {
        switch (family) {
        case Family::Keyed:
            RunKeyed(serial, now, frame);
            break;
        case Family::Condition:
            RunCondition(serial, now, frame);
            break;
        case Family::Unkeyed:
            RunUnkeyed(serial);
            break;
        }
    }
}

// Only the owner of the action or condition counts, not that of a finish callback. Entries dropped
// here run no finish callback.
void SchudleManger::DropCallsOfDestroyedOwners() {
    std::erase_if(m_SchudleItems, [](const auto& entry) { return !entry.second.item.action.IsOwnerAlive(); });
    std::erase_if(_newActions, [](const auto& entry) { return !entry.second.item.action.IsOwnerAlive(); });
    std::erase_if(mustExecuteCalls, [](const auto& entry) { return !entry.second.action.IsOwnerAlive(); });
}

void SchudleManger::ResumeNoticedLoops(double now, std::uint64_t frame) {
    for (auto& [serial, entry] : m_SchudleItems) {
        if (entry.wait.paused && frame > entry.wait.frame && !entry.item.isStop) {
            // The full wait starts over: a loop of 2 seconds resumed at 10 is next called at 12.
            // The new frame number also keeps it out of this Update.
            entry.wait = Wait{now, frame, false};
        }
    }
}

std::vector<std::pair<SchudleManger::Serial, SchudleManger::Family>>
SchudleManger::DueCalls(double now, std::uint64_t frame) const {
    std::vector<std::pair<Serial, Family>> due;
    for (const auto& [serial, entry] : m_SchudleItems) {
        if (IsDue(entry.wait, entry.item.time, now, frame)) {
            due.emplace_back(serial, Family::Keyed);
        }
    }
    for (const auto& [serial, entry] : _newActions) {
        if (IsDue(entry.wait, entry.item.time, now, frame)) {
            due.emplace_back(serial, Family::Condition);
        }
    }
    for (const auto& [serial, entry] : mustExecuteCalls) {
        if (IsDue(entry.wait, entry.time, now, frame)) {
            due.emplace_back(serial, Family::Unkeyed);
        }
    }
    // Pairs compare by serial first, and serials are unique across the maps, so the families mix
    // in request order. A loop keeps its serial and thus its place.
    std::ranges::sort(due);
    return due;
}

void SchudleManger::RunKeyed(Serial serial, double now, std::uint64_t frame) {
    auto found = m_SchudleItems.find(serial);
    // An earlier call of the same Update may have cancelled this one.
    if (found == m_SchudleItems.end()) {
        return;
    }
    // A copy: the call may cancel its own entry, which would destroy the function it runs in.
    const engine::Callback<> action = found->second.item.action;
    if (!found->second.item.isLoop) {
        // The key stays pending during the call, so the call cannot request itself again.
        Called(action);
        // Erased by serial, since the call may have removed the entry already. If it cancelled and
        // requested itself anew, the new entry has another serial and stays.
        m_SchudleItems.erase(serial);
        return;
    }
    const bool called = Called(action);
    found = m_SchudleItems.find(serial);
    if (found == m_SchudleItems.end()) {
        return;
    }
    // A loop ended this way runs no finish callback.
    if (!called) {
        m_SchudleItems.erase(found);
        return;
    }
    SchudelItem& item = found->second.item;
    ++item.aleryLoopCount;
    // With a count of 3, the first two calls begin another wait and the third finishes the loop. A
    // stop flag set by now makes that wait a paused one.
    if (item.aleryLoopCount < item.loopCount) {
        found->second.wait = Wait{now, frame, item.isStop};
        return;
    }
    FinishLoop(serial);
}

void SchudleManger::FinishLoop(Serial serial) {
    const auto found = m_SchudleItems.find(serial);
    if (found == m_SchudleItems.end()) {
        return;
    }
    // Copied because the callback may clear the map. The entry stays until it returns, so a
    // request for the same key from inside it is ignored.
    const engine::Callback<> finish = found->second.item.loopFinishCallback;
    if (!finish.IsEmpty()) {
        Called(finish);
    }
    m_SchudleItems.erase(serial);
}

void SchudleManger::RunCondition(Serial serial, double now, std::uint64_t frame) {
    auto found = _newActions.find(serial);
    if (found == _newActions.end()) {
        return;
    }
    if (found->second.item.isStop) {
        found->second.wait = Wait{now, frame, false};
        return;
    }
    const LoopCondition condition = found->second.item.action;
    const std::optional<bool> goOn = Asked(condition);
    // The condition may have removed its own loop while answering, which would leave the old
    // iterator dangling.
    found = _newActions.find(serial);
    if (found == _newActions.end()) {
        return;
    }
    if (!goOn) {
        _newActions.erase(found);
        return;
    }
    if (*goOn) {
        // Counted from this Update, so delays are not made up: a loop of 1 second due at 10 but
        // run at 10.4 comes next at 11.4.
        found->second.wait = Wait{now, frame, false};
        return;
    }
    const engine::Callback<> finish = found->second.item.finshCallback;
    if (!finish.IsEmpty()) {
        Called(finish);
    }
    _newActions.erase(serial);
}

void SchudleManger::RunUnkeyed(Serial serial) {
    const auto found = mustExecuteCalls.find(serial);
    if (found == mustExecuteCalls.end()) {
        return;
    }
    const engine::Callback<> action = found->second.action;
    // Erased before the call, unlike keyed entries: there is no key to hold, and the copy keeps
    // the function alive.
    mustExecuteCalls.erase(found);
    Called(action);
}
