#pragma once

#include "engine/clip/AnimationClip.h"
#include "engine/clip/AnimationClipReader.h"
#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays the clips of a template on its object: one clip at a time, forwards from any time or
// backwards towards 0, at a speed. The pose of the start time is written inside the playing
// call, so a screen never shows a frame of the wrong pose; afterwards the animation system
// advances it in the animate phase on scaled time. A clip stops at its end, holding the last
// pose. While its object is inactive the clip waits where it is.
class Animation final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip; // the clip played when none is named; empty: the first clip

    static void DescribeFields(FieldList<Animation>& fields);

    // A clip by name; an empty name is the default clip. Null when there is no such clip.
    const AnimationClip* FindClip(std::string_view name = {}) const;
    // Plays from `startTime` (clamped into the clip) at `speed` seconds per second; a negative
    // speed runs backwards. False, with a log line, when the clip is missing.
    bool Play(std::string_view name, double startTime, float speed);
    // Forwards from 0 at speed 1.
    bool Play(std::string_view name = {});
    // Backwards from the end at speed 1.
    bool PlayBackwards(std::string_view name = {});
    // Stops where it is, keeping the pose.
    void Stop() { playing = false; }
    // Writes the pose of a clip at `time`, without playing it; false when the clip is missing.
    bool Sample(std::string_view name, double time);

    bool IsPlaying() const { return playing; }
    // The length of a clip in seconds; 0 when the clip is missing.
    double Length(std::string_view name = {}) const;
    const AnimationClip* CurrentClip() const;
    double CurrentTime() const { return time; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

private:
    friend class AnimationSystem;
    // Moves the playing clip on to the clock time `now`.
    void Advance(double now);

    std::string currentClip;
    double time = 0;
    double lastAdvance = 0;
    float speed = 1;
    bool playing = false;
};

} // namespace engine
