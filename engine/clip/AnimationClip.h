#pragma once

#include "engine/clip/ClipCurve.h"

#include <string>
#include <vector>

namespace engine {

class Object;

// A named set of keyframed curves over an object and its descendants, kept in a template.
// Its length is the time of its last key.
class AnimationClip final {
public:
    std::string name;
    std::vector<ClipCurve> curves;

    double Length() const;
    // Writes every curve's value at `time`; curves whose target is missing are skipped.
    void Sample(Object& root, double time) const;
    // The paths of curves that cannot be applied below `root`, for a log line.
    std::vector<std::string> MissingTargets(const Object& root) const;
};

} // namespace engine
