#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// What a clip curve animates on its target object.
enum class ClipProperty {
    LocalScale,       // [x, y]
    AnchoredPosition, // [x, y], of the rectangle
    CanvasGroupAlpha, // number, of the object's canvas group
    GraphicAlpha,     // number, of the alpha of the object's graphic colour
    Active,           // flag, stepped
};

// A keyframe. Numbers and flags use x only (a flag is on when x is not zero).
struct ClipKey {
    double time = 0;
    Vector2 value;
};

// One keyframed property of the animated object or of a descendant: linear between keys
// (stepped for the active flag), holding the first and last values beyond the ends.
class ClipCurve final {
public:
    std::string path; // relative to the animated object; empty for the object itself
    ClipProperty property = ClipProperty::LocalScale;
    std::vector<ClipKey> keys; // in time order

    static std::optional<ClipProperty> PropertyNamed(std::string_view name);
    static bool IsStepped(ClipProperty property) { return property == ClipProperty::Active; }

    double Length() const { return keys.empty() ? 0 : keys.back().time; }
    Vector2 Evaluate(double time) const;
    // Writes the value at `time` into the target below `root`; false when the target, or the
    // rectangle or component the property needs, is missing.
    bool Apply(Object& root, double time) const;
    bool CanApply(const Object& root) const;
};

} // namespace engine
