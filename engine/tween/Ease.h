#pragma once

namespace engine {

// Easing curves: each maps linear progress in [0, 1] to eased progress, with 0 -> 0 and
// 1 -> 1 exactly. Back curves overshoot (below 0 or above 1) between the ends.
enum class EaseType {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress at `t`; `t` is clamped to [0, 1] (NaN counts as 0).
float Ease(EaseType type, float t);

} // namespace engine
