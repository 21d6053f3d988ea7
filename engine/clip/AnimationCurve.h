#pragma once

#include "engine/resources/FieldReader.h"

#include <optional>
#include <vector>

namespace engine {

// A keyframe of an AnimationCurve. Tangents are slopes (value per unit of time); a key without
// them joins its neighbours in a straight line.
struct CurveKey {
    constexpr CurveKey(float t, float v) : time(t), value(v) {}
    constexpr CurveKey(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}

    float time = 0;
    float value = 0;
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

// A number as a function of one variable, set on templates (a scale over a position, a speed
// over time). Between two keys it is a cubic Hermite when both sides have tangents, else
// linear; it holds the first and last values beyond the ends, and reads 0 without keys.
class AnimationCurve final {
public:
    AnimationCurve() = default;
    // The keys must be in strictly increasing time; see IsValidKeys.
    explicit AnimationCurve(std::vector<CurveKey> curveKeys) : keys(std::move(curveKeys)) {}

    static bool IsValidKeys(const std::vector<CurveKey>& keys);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys; }

private:
    std::vector<CurveKey> keys;
};

// [{"time": t, "value": v}, {"time": t, "value": v, "inTangent": a, "outTangent": b}, ...],
// in increasing time
template <> struct FieldReader<AnimationCurve> {
    static void Read(const JsonValue& value, AnimationCurve& out, TemplateContext& context);
};

} // namespace engine
