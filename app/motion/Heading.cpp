/*
 * Turns world directions into local rotations in degrees and keeps durations long enough to divide
 * by.
 */
#include "app/motion/Heading.h"

#include "engine/core/Object.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double nominalFrame = 1.0 / 60.0;

float Degrees(engine::Vector2 direction) {
    return static_cast<float>(std::atan2(direction.y, direction.x) * 180.0 / std::numbers::pi);
}

} // namespace

std::optional<float> Heading::LocalRotationAlong(const engine::Object& object,
                                                 engine::Vector2 worldDirection) {
    if (!(worldDirection.Length() > 0)) {
        return std::nullopt;
    }
    const engine::Object* parent = object.Parent();
    // The parent's turn is read from its x axis in world space. A direction at 90 degrees under a
    // parent turned by 30 gives 60; the difference is not wrapped into a fixed range.
    const float parentRotation =
        parent != nullptr ? Degrees(parent->LocalToWorld().ApplyVector({1, 0})) : 0.0f;
    return Degrees(worldDirection) - parentRotation;
}

double Heading::AtLeastAFrame(double seconds) {
    // While the clock reports no elapsed time, a nominal frame stands in, so the result stays
    // above zero. A duration of 0 becomes about 0.017 seconds, and 3 stays 3.
    const double frame = engine::Time::Delta() > 0 ? engine::Time::Delta() : nominalFrame;
    return std::max(seconds, frame);
}
