#include "engine/routine/RoutineRunner.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineId RoutineRunner::Start(HandleId host, Routine routine, double now, std::uint64_t frame) {
    if (!routine.IsValid()) {
        return {};
    }
    Entry entry;
    entry.id = nextId++;
    entry.host = host;
    entry.handle = routine.Release();
    RoutineId id{entry.id, entry.handle.promise().finished};
    entries.push_back(entry);
    // The vector may grow while the first step starts further routines, so step by id.
    Step(entries.back(), now, frame);
    return id;
}

void RoutineRunner::Stop(const RoutineId& id) {
    for (Entry& entry : entries) {
        if (entry.id == id.value) {
            entry.stopped = true;
        }
    }
    Sweep();
}

void RoutineRunner::StopAll(HandleId host) {
    for (Entry& entry : entries) {
        if (entry.host == host) {
            entry.stopped = true;
        }
    }
    Sweep();
}

void RoutineRunner::Clear() {
    // A clean-up may start another routine; it is stopped in the next round.
    do {
        for (Entry& entry : entries) {
            entry.stopped = true;
        }
        Sweep();
    } while (!entries.empty() && !sweeping && resumeDepth == 0);
}

bool RoutineRunner::IsDue(const Entry& entry, double now, std::uint64_t frame) {
    if (entry.waitFrame >= frame) {
        return false;
    }
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
        return now + timeTolerance >= entry.waitStart + wait.seconds;
    case RoutineWait::Kind::Until:
        return !wait.condition || wait.condition();
    case RoutineWait::Kind::Frame:
    case RoutineWait::Kind::None:
        return true;
    }
    return true;
}

void RoutineRunner::Step(Entry& entry, double now, std::uint64_t frame) {
    const std::uint64_t id = entry.id;
    Routine::Handle handle = entry.handle;
    handle.promise().wait = {};
    ++resumeDepth;
    handle.resume();
    --resumeDepth;
    // The resume may have appended entries and moved the vector: find ours again.
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) {
        return;
    }
    if (handle.done()) {
        it->stopped = true;
    }
    it->waitStart = now;
    it->waitFrame = frame;
    Sweep();
}

void RoutineRunner::ResumeDue(double now, std::uint64_t frame) {
    // False once the routine is stopped or its host is gone, which then stops it.
    const auto runnable = [](Entry& entry) {
        if (!entry.stopped && Entity::Lookup(entry.host) == nullptr) {
            entry.stopped = true;
        }
        return !entry.stopped;
    };
    ++resumeDepth;
    // Index loop: routines started during a step are appended and wait for a later frame.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Asked again after the wait: a condition may stop its own routine or end its host.
        if (runnable(entries[i]) && IsDue(entries[i], now, frame) && runnable(entries[i])) {
            Step(entries[i], now, frame);
        }
    }
    --resumeDepth;
    Sweep();
}

// The one place frames are destroyed. Destroying a frame runs its locals' destructors, which
// may stop routines (that only marks them) or start one (that only appends), so the dead
// entries leave the list before any of them is destroyed, and the loop takes up whatever
// those clean-ups stopped.
void RoutineRunner::Sweep() {
    if (resumeDepth > 0 || sweeping) {
        return;
    }
    sweeping = true;
    for (;;) {
        const auto dead =
            std::stable_partition(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; });
        if (dead == entries.end()) {
            break;
        }
        std::vector<Entry> doomed(dead, entries.end());
        entries.erase(dead, entries.end());
        for (Entry& entry : doomed) {
            *entry.handle.promise().finished = true;
            entry.handle.destroy();
        }
    }
    sweeping = false;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

std::optional<double> RoutineRunner::NextDueTime() const {
    std::optional<double> earliest;
    for (const Entry& entry : entries) {
        const RoutineWait& wait = entry.handle.promise().wait;
        if (!entry.stopped && wait.kind == RoutineWait::Kind::Seconds) {
            const double due = entry.waitStart + wait.seconds;
            earliest = earliest ? std::min(*earliest, due) : due;
        }
    }
    return earliest;
}

} // namespace engine
