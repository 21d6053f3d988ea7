/*
 * Evaluates a keyed curve and reads one from JSON. Evaluation depends on strictly increasing key
 * times, both to find the surrounding pair and to divide by their distance, so the reader checks
 * that order before it builds a curve.
 */
#include "engine/clip/AnimationCurve.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Needs both facing tangents and a positive span. Tangents are slopes per unit of time while s
// runs from 0 to 1, hence the factor span. Halfway, at s = 0.5, the values weigh 0.5 each and the
// scaled tangents 0.125 and -0.125.
float Hermite(const CurveKey& a, const CurveKey& b, float t) {
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * *a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * *b.inTangent;
}

std::optional<float> FiniteNumber(const JsonValue& key, const char* name) {
    if (!key.contains(name)) {
        return std::nullopt;
    }
    const auto number = Json::TryAs<float>(key[name]);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<CurveKey> ReadKey(const JsonValue& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto time = FiniteNumber(value, "time");
    const auto number = FiniteNumber(value, "value");
    const bool hasTangents = value.contains("inTangent") || value.contains("outTangent");
    const auto in = FiniteNumber(value, "inTangent");
    const auto out = FiniteNumber(value, "outTangent");
    // Tangents come as a pair: naming just one, or giving one that is not finite, rejects the key.
    if (!time || !number || (hasTangents && (!in || !out))) {
        return std::nullopt;
    }
    return hasTangents ? CurveKey(*time, *number, *in, *out) : CurveKey(*time, *number);
}

} // namespace

// Looks for a neighbouring pair that does not increase, so equal times fail and lists of zero or
// one key pass.
bool AnimationCurve::IsValidKeys(const std::vector<CurveKey>& keys) {
    return std::adjacent_find(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) {
               return !(a.time < b.time);
           }) == keys.end();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Written as a negation so that a NaN time also lands here and gives the first value.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (!(time < keys.back().time)) {
        return keys.back().value;
    }
    // The end checks above guarantee a key on each side of the time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *std::prev(next);
    const CurveKey& b = *next;
    if (a.outTangent && b.inTangent) {
        return Hermite(a, b, time);
    }
    // From (0, 0) to (2, 10), time 0.5 gives 2.5.
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

void FieldReader<AnimationCurve>::Read(const JsonValue& value, AnimationCurve& out,
                                       TemplateContext& context) {
    if (!value.is_array()) {
        context.Error("expected a curve [{\"time\": t, \"value\": v}, ...], got " + Json::Describe(value));
        return;
    }
    std::vector<CurveKey> keys;
    for (const JsonValue& element : value) {
        const auto key = ReadKey(element);
        if (!key) {
            context.Error("expected a curve key {time, value[, inTangent, outTangent]}, got " +
                          Json::Describe(element));
            // One bad key rejects the whole curve, and the target keeps its former value.
            return;
        }
        keys.push_back(*key);
    }
    if (!AnimationCurve::IsValidKeys(keys)) {
        context.Error("curve keys must be in increasing time, got " + Json::Describe(value));
        return;
    }
    out = AnimationCurve(std::move(keys));
}

} // namespace engine
