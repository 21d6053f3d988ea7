/*
 * Computes eased progress for each curve type. Ease settles the two ends itself and passes what
 * lies strictly between them to Interior, which picks the formula. The out curves are the in
 * curves turned around, 1 - f(1 - t), and the in-out curves join a half-size copy of each at t =
 * 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// With this value InBack dips to about -0.1 near t = 0.42, and OutBack rises to about 1.1 near t =
// 0.58.
constexpr float backOvershoot = 1.70158f;
// The in-out back curve overshoots by the same fraction of its half as the in and out curves.
constexpr float backOvershootInOut = backOvershoot * 1.525f;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}

// With exponent 2, t = 0.5 gives 1 - 0.25 = 0.75, as far above the line as InPower is below it.
float OutPower(float t, int exponent) {
    return 1 - Power(1 - t, exponent);
}

// Both halves give 0.5 at the middle, so the curve has no jump. With exponent 3, t = 0.25 gives
// 0.5³ / 2 = 0.0625 and t = 0.75 gives 0.9375.
float InOutPower(float t, int exponent) {
    return t < 0.5f ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
}

// At t = 0 this would be 2^-10, about 0.001, instead of 0; Ease never passes that end on.
float InExpo(float t) {
    return std::exp2(10 * t - 10);
}

float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}

float InOutExpo(float t) {
    // Each half has its exponent at 0 in the middle, so both give 0.5 there.
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

float InBack(float t) {
    return t * t * ((backOvershoot + 1) * t - backOvershoot);
}

float OutBack(float t) {
    return 1 - InBack(1 - t);
}

float InOutBack(float t) {
    constexpr float c = backOvershootInOut;
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((c + 1) * u - c) / 2;
    }
    // Here `u` runs from -1 to 0. At t = 0.5 the product is -1, so the result is (-1 + 2) / 2 =
    // 0.5, where the first half also ends.
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

float Interior(EaseType type, float t) {
    constexpr float halfPi = std::numbers::pi_v<float> / 2;
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::InQuad:
        return InPower(t, 2);
    case EaseType::OutQuad:
        return OutPower(t, 2);
    case EaseType::InOutQuad:
        return InOutPower(t, 2);
    case EaseType::InCubic:
        return InPower(t, 3);
    case EaseType::OutCubic:
        return OutPower(t, 3);
    case EaseType::InOutCubic:
        return InOutPower(t, 3);
    case EaseType::InQuart:
        return InPower(t, 4);
    case EaseType::OutQuart:
        return OutPower(t, 4);
    case EaseType::InOutQuart:
        return InOutPower(t, 4);
    case EaseType::InQuint:
        return InPower(t, 5);
    case EaseType::OutQuint:
        return OutPower(t, 5);
    case EaseType::InOutQuint:
        return InOutPower(t, 5);
    case EaseType::InSine:
        return 1 - std::cos(t * halfPi);
    case EaseType::OutSine:
        return std::sin(t * halfPi);
    case EaseType::InOutSine:
        // `2 * halfPi` is a half turn: the cosine falls from 1 to -1, and the result rises from 0
        // to 1.
        return (1 - std::cos(t * 2 * halfPi)) / 2;
    case EaseType::InExpo:
        return InExpo(t);
    case EaseType::OutExpo:
        return OutExpo(t);
    case EaseType::InOutExpo:
        return InOutExpo(t);
    case EaseType::InBack:
        return InBack(t);
    case EaseType::OutBack:
        return OutBack(t);
    case EaseType::InOutBack:
        return InOutBack(t);
    }
    // Reached only by a value that is none of the enumerators; it then eases linearly.
    return t;
}

} // namespace

float Ease(EaseType type, float t) {
    // The ends are returned exactly: the exponential curves never quite reach them, and the
    // others can miss by a rounding step, which would leave a tween short of its target.
    if (!(t > 0)) {
        // NaN ends up here as well, because the negated test is true for it; `t <= 0` would be
        // false and let it through to the curves.
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return Interior(type, t);
}

} // namespace engine
