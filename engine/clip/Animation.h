#pragma once

#include "engine/callback/Callback.h"
#include "engine/clip/AnimationClip.h"
#include "engine/clip/AnimationClipReader.h"
#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays the clips of a template on its object: one clip at a time, forwards from any time or
// backwards towards 0, at a speed. The pose of the start time is written inside the playing
// call, so a screen never shows a frame of the wrong pose; afterwards the animation system
// advances it in the animate phase on scaled time. A clip stops at its end, holding the last
// pose. While its object is inactive the clip waits where it is. A clip's events call the
// handlers registered under their names when the playing time reaches them in the direction of
// play (an event at the very time a play starts from is not reached).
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
    // The handler that clip events naming `function` call; an empty handler removes it. An event
    // without a handler is logged and skipped.
    void SetEventHandler(std::string function, Callback<> handler);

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
    // The handlers of the events the play passed from `from` to `to`, in the order passed.
    std::vector<Callback<>> EventsPassed(const AnimationClip& clip, double from, double to) const;

    std::map<std::string, Callback<>, std::less<>> eventHandlers;
    std::string currentClip;
    double time = 0;
    double lastAdvance = 0;
    float speed = 1;
    bool playing = false;
};

} // namespace engine
