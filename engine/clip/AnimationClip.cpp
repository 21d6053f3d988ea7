/*
 * Treats a clip's curves as one unit: its length, its pose at a time and its unreachable targets.
 */
#include "engine/clip/AnimationClip.h"

#include <algorithm>

namespace engine {

// With keys up to 1.0 and an event at 1.5 the length is 1.5; an empty clip gives 0.
double AnimationClip::Length() const {
    double length = 0;
    for (const ClipCurve& curve : curves) {
        length = std::max(length, curve.Length());
    }
    for (const ClipEvent& event : events) {
        length = std::max(length, event.time);
    }
    return length;
}

// Curves are written in list order, so a later one wins over an earlier one on the same property.
void AnimationClip::Sample(Object& root, double time) const {
    for (const ClipCurve& curve : curves) {
        curve.Apply(root, time);
    }
}

std::vector<std::string> AnimationClip::MissingTargets(const Object& root) const {
    std::vector<std::string> missing;
    for (const ClipCurve& curve : curves) {
        if (!curve.CanApply(root)) {
            missing.push_back(curve.path.empty() ? "." : curve.path);
        }
    }
    return missing;
}

} // namespace engine
