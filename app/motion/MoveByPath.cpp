/*
 * Moves an object along the path points, one target at a time. Start sets up the first leg through
 * OnArrivedTarget, Update moves the object at constant speed until it is near the target, and
 * OnArrivedTarget then sets up the next leg. _nowPosIndex already stands one step past the current
 * target, so between legs it can be -1 or the point count.
 */
#include "app/motion/MoveByPath.h"

#include "app/motion/Heading.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"

#include <spdlog/spdlog.h>

namespace {

float Dot(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

void MoveByPath::DescribeFields(engine::FieldList<MoveByPath>& fields) {
    fields.Field("path", &MoveByPath::path)
        .Field("obj", &MoveByPath::obj)
        .Field("timeRange", &MoveByPath::timeRange)
        .Field("moveType", &MoveByPath::moveType)
        .Field("isCanMove", &MoveByPath::isCanMove);
}

// With a single point, a loop's turn would give index 1 - 2 = -1, which is reset to 1, where no
// point exists.
bool MoveByPath::HasEnoughPoints() const {
    return path.size() >= (moveType == MoveType::Rest ? 1u : 2u);
}

void MoveByPath::Start() {
    if (path.empty()) {
        isCanMove = false;
        return;
    }
    if (!HasEnoughPoints()) {
        spdlog::warn("Path {} stays: a journey there and back or once needs two points", Owner().Path());
        isCanMove = false;
        return;
    }
    OnArrivedTarget();
}

void MoveByPath::Update() {
    engine::Object* moved = obj.Get();
    if (!isCanMove || moved == nullptr) {
        return;
    }
    const auto delta = static_cast<float>(engine::Time::Delta());
    // Local positions are subtracted directly, so the object and its points must share one parent
    // space.
    const engine::Vector2 toTarget = _nowTarget - moved->LocalPosition();
    // The squared speed times the frame time, not squared: the turn comes a little early.
    if (Dot(toTarget, toTarget) - Dot(_nowSpeed, _nowSpeed) * delta < 0) {
        // At speed 2 and a frame of 0.02 s the limit is 4 * 0.02 = 0.08, so the leg ends within
        // about 0.28 of the target, while one step is 0.04.
        OnArrivedTarget();
        return;
    }
    moved->SetLocalPosition(moved->LocalPosition() + _nowSpeed * delta);
}

void MoveByPath::OnArrivedTarget() {
    const int count = static_cast<int>(path.size());
    engine::Object* moved = obj.Get();
    if (count == 0 || moved == nullptr) {
        return;
    }
    if (_nowPosIndex == count) {
        if (moveType == MoveType::Once) {
            return;
        }
        if (moveType == MoveType::Rest) {
            _nowPosIndex = 0;
        } else {
            // With three points the targets run 1, 2, 1, 0, 1: after the last point the index is
            // 3, and 3 - 2 = 1 avoids aiming at the last point twice.
            _nowPosIndex = count - 2;
            _moveIndexState = 1;
        }
    }
    if (_nowPosIndex < 0) {
        _nowPosIndex = 1;
        _moveIndexState = 0;
    }
    const engine::Object* point =
        _nowPosIndex < count ? path[static_cast<std::size_t>(_nowPosIndex)].Get() : nullptr;
    if (point == nullptr) {
        spdlog::warn("Path {} stops: point {} is gone", Owner().Path(), _nowPosIndex);
        isCanMove = false;
        return;
    }
    _nowTarget = point->LocalPosition();
    const double legTime = Heading::AtLeastAFrame(engine::Random::Default().Range(timeRange.x, timeRange.y));
    const engine::Vector2 way = _nowTarget - moved->LocalPosition();
    _nowSpeed = way / static_cast<float>(legTime);
    Face(*moved, way);
    _nowPosIndex += _moveIndexState == 0 ? 1 : -1;
}

void MoveByPath::Face(engine::Object& moved, engine::Vector2 way) const {
    // Drawn facing left and never mirrored: its x axis points away from the target.
    const engine::Vector2 world = Owner().LocalToWorld().ApplyVector(-way);
    if (const auto rotation = Heading::LocalRotationAlong(moved, world)) {
        moved.SetLocalRotation(*rotation);
    }
}
