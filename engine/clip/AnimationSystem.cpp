/*
 * Keeps a list of playing animations and advances them each frame on one clock. Playing a clip
 * adds it; it leaves the list once it has ended, been stopped or been destroyed.
 */
#include "engine/clip/AnimationSystem.h"

#include "engine/clip/Animation.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <utility>

namespace engine {

AnimationSystem::AnimationSystem(const Clock& frameClock) : clock(frameClock) {}

AnimationSystem* AnimationSystem::Current() {
    return Engine::CurrentSystemOrReport<AnimationSystem>(
        "A clip was played but no animation system runs; clips will hold their first pose");
}

void AnimationSystem::Track(Animation& animation) {
    const Ref<Animation> ref(&animation);
    // Replaying a tracked animation must not add a second entry.
    if (std::find(playing.begin(), playing.end(), ref) == playing.end()) {
        playing.push_back(ref);
    }
}

double AnimationSystem::Now() const {
    return clock.Time();
}

void AnimationSystem::OnAnimate() {
    const double now = clock.Time();
    // Sampling can switch objects on and off, whose callbacks may play more clips.
    const std::size_t count = playing.size();
    // Goes by index up to the old count because a push may reallocate the list; clips added
    // meanwhile first advance next frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (Animation* animation = playing[i].Get()) {
            animation->Advance(now);
        }
    }
    // Clips waiting on hidden objects still count as playing and stay.
    std::erase_if(playing, [](const Ref<Animation>& ref) { return !ref || !ref->IsPlaying(); });
}

} // namespace engine
