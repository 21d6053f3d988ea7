#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>

namespace engine {

// One running tween: its timing, ease and loops, bound to the entity it writes. It captures
// its start value when its delay has passed, then writes eased progress each animate phase.
// It never touches its target once the target is gone, and then ends without completing.
class TweenState final {
public:
    // Writes eased progress (0 at the start value, 1 at the end value; beyond for overshoots).
    using Applier = std::function<void(float progress)>;
    // Reads the start value from the target and returns the writer that goes from it.
    using Starter = std::function<Applier()>;

    struct Stamp {
        double scaled = 0;
        double unscaled = 0;
    };

    TweenState(const Entity& target, float duration, Starter starter, Stamp created);

    // Seconds given as a float, taken as the decimal they read as (0.3f as 0.3), so that a
    // tween of 0.3 seconds ends on the frame whose clock is 0.3 seconds later.
    static double Seconds(float seconds);

    // Brings the tween to the given clock times: starts, writes, loops or completes it.
    void Update(Stamp now);
    // Ends the tween; with `complete` it first writes the end value and calls back. Called from
    // its own applier, it takes effect once that write returns.
    void Kill(bool complete);

    bool IsActive() const { return phase != Phase::Finished && Entity::Lookup(target) != nullptr; }
    // Whether the tween writes `entity`, or a component of it when `entity` is an object.
    bool Targets(HandleId entity) const { return target == entity || targetObject == entity; }

    EaseType ease = EaseType::Linear;
    double delay = 0;
    int loops = 1; // negative: forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    Callback<> onComplete;

private:
    enum class Phase { Running, Completing, Finished };

    bool EnsureStarted();
    void Write(float linearProgress);
    float FinalProgress(long pass) const;
    long LastPass() const { return loops > 0 ? loops - 1 : currentPass; }
    void Complete(long pass);
    void End();

    HandleId target;
    HandleId targetObject;
    double duration;
    Starter starter;
    Applier applier;
    Stamp created;
    long currentPass = 0;
    Phase phase = Phase::Running;
    // Set while the applier runs: a kill from inside it must not free the applier under it, and
    // a completing kill waits for that write to return so that the end value is the last one.
    bool writing = false;
    bool completeAfterWrite = false;
};

} // namespace engine
