#pragma once

#include "engine/core/Ref.h"
#include "engine/host/EngineSystem.h"

#include <vector>

namespace engine {

class Animation;
class Clock;

// Advances every playing Animation in the animate phase, after the tweens added before it.
class AnimationSystem final : public EngineSystem {
public:
    explicit AnimationSystem(const Clock& clock);

    // The running engine's animation system; null (with an error logged once) when there is none.
    static AnimationSystem* Current();

    // Keeps advancing `animation` while it plays.
    void Track(Animation& animation);
    double Now() const;

    void OnAnimate() override;
    void OnShutdown() override { playing.clear(); }

private:
    const Clock& clock;
    std::vector<Ref<Animation>> playing;
};

} // namespace engine
