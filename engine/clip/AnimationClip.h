#pragma once

#include "engine/clip/ClipCurve.h"

#include <string>
#include <vector>

namespace engine {

class Object;

// A call that a clip makes when its playing time reaches `time`: the handler registered under
// `function` on the playing Animation.
struct ClipEvent {
    double time = 0;
    std::string function;
};

// A named set of keyframed curves over an object and its descendants, with timed events, kept
// in a template. Its length is the time of its last key or event.
class AnimationClip final {
public:
    std::string name;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events; // in time order

    double Length() const;
    // Writes every curve's value at `time`; curves whose target is missing are skipped.
    void Sample(Object& root, double time) const;
    // The paths of curves that cannot be applied below `root`, for a log line.
    std::vector<std::string> MissingTargets(const Object& root) const;
};

} // namespace engine
