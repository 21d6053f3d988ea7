#pragma once

#include "engine/host/EngineSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

namespace engine {

class Clock;
class Entity;

// Runs every tween in the animate phase, after routines, on the scaled frame time (or real
// time for tweens that ignore the time scale). A tween made during a frame starts counting
// from that moment: it writes its start value in the same frame's animate phase and reaches
// its end on the first frame at least its delay plus duration later. A zero duration thus
// completes in the next animate phase, never inside the creating call.
class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(const Clock& clock);

    // The running engine's tween system; null (with an error logged once) when there is none.
    static TweenSystem* Current();

    TweenHandle Start(const Entity& target, float duration, TweenState::Starter starter);
    // Ends every tween that writes `target` (an object's tweens include those of its
    // components); with `complete` each jumps to its end and calls back. Returns how many.
    int Kill(const Entity& target, bool complete = false);
    std::size_t ActiveCount() const;

    void OnAnimate() override;
    void OnShutdown() override;

private:
    TweenState::Stamp Now() const;

    const Clock& clock;
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace engine
