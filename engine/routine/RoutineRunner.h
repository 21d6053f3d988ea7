#pragma once

#include "engine/core/Entity.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Names one started routine; it can stop it or tell whether it has finished.
struct RoutineId {
    std::uint64_t value = 0;
    std::shared_ptr<bool> finished;

    bool IsFinished() const { return !finished || *finished; }
    bool operator==(const RoutineId& other) const { return value == other.value; }
};

// Runs every timed routine of the scene. A routine lives as long as its host: when the host
// is destroyed (or its destruction is pending) the routine is dropped without another step.
class RoutineRunner final {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine's first step inside this call.
    RoutineId Start(HandleId host, Routine routine, double now, std::uint64_t frame);
    void Stop(const RoutineId& id);
    void StopAll(HandleId host);
    // Stops every routine, host or none; the scene calls it last when it is torn down.
    void Clear();
    // Resumes every routine whose wait is over. Routines that began waiting in this frame wait
    // at least until the next one.
    void ResumeDue(double now, std::uint64_t frame);
    std::size_t Count() const;
    // The scaled time at which the earliest routine that waits for seconds is due; none when no
    // routine waits for seconds. A loop that sleeps while nothing changes wakes for it.
    std::optional<double> NextDueTime() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        HandleId host;
        Routine::Handle handle;
        double waitStart = 0;
        std::uint64_t waitFrame = 0;
        bool stopped = false;
    };

    static bool IsDue(const Entry& entry, double now, std::uint64_t frame);
    void Step(Entry& entry, double now, std::uint64_t frame);
    void Sweep();

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int resumeDepth = 0;
    bool sweeping = false;
};

} // namespace engine
