/*
 * Scrolls a list by moving the children's parent, while the children keep their own local
 * positions. A drag goes through OtherMoveVert with self-motion off; StopOtherMove turns it on,
 * and MyUpdate then runs one step of it each frame. Both paths share _speed, so the last drag step
 * becomes the starting speed of the inertia.
 */
#include "app/widgets/ChilMove.h"

#include "engine/core/Object.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a speed counts as stopped.
constexpr float restSpeed = 0.01f;

// The clamp keeps a long frame or a large overshoot from carrying the result past b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void ChilMove::DescribeFields(engine::FieldList<ChilMove>& fields) {
    fields.Field("childParent", &ChilMove::childParent)
        .Field("decelerationRate", &ChilMove::decelerationRate)
        .Field("canMove", &ChilMove::canMove);
}

void ChilMove::MyStart() {
    if (!childParent) {
        childParent = engine::Ref<engine::Object>(&Owner());
    }
    _childs.clear();
    for (const auto& child : childParent->Children()) {
        if (!child->IsDestroyPending()) {
            _childs.emplace_back(child.get());
        }
    }
    InitData();
}

void ChilMove::InitData() {
    _thisSize = Owner().RectSize();
    // The first child's size stands for every child in the edge tests.
    if (const engine::Object* first = ChildAt(0)) {
        _childSize = first->RectSize();
    }
    // The edges lie half a view either side of the origin: a height of 400 gives 200 and -200.
    _maxLocalpos = _thisSize * 0.5f;
    _minLocalpos = -_thisSize * 0.5f;
    LoayoutChild();
}

void ChilMove::MyUpdate() {
    // A child destroyed by its owner leaves the list rather than pinning it at the origin.
    std::erase_if(_childs, [](const engine::Ref<engine::Object>& child) { return !child; });
    MoveBydecelerationRate();
}

engine::Object* ChilMove::ChildAt(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return _childs[static_cast<std::size_t>(index)].Get();
}

void ChilMove::move(engine::Vector2 speed) {
    engine::Object* parent = childParent.Get();
    if (!canMove || parent == nullptr) {
        return;
    }
    parent->SetLocalPosition(parent->LocalPosition() + speed);
}

void ChilMove::AddChild(engine::Object* obj) {
    engine::Object* parent = childParent.Get();
    if (obj == nullptr || parent == nullptr) {
        return;
    }
    obj->SetParent(parent, false);
    _childs.emplace_back(obj);
}

void ChilMove::OtherMoveVert(engine::Vector2 tempSpeed) {
    _moveByDecelerationRate = false;
    MoveVert(tempSpeed);
}

void ChilMove::StopOtherMove() {
    _moveByDecelerationRate = true;
}

engine::Vector2 ChilMove::ChildLocalPos(int index) const {
    const engine::Object* child = ChildAt(index);
    const engine::Object* parent = childParent.Get();
    if (child == nullptr || parent == nullptr) {
        return {};
    }
    return parent->LocalPosition() + child->LocalPosition();
}

// Takes the first child as the topmost and the last as the lowest. With edges at 200 and -200, a
// first top at 170 gives 30 up, and a last bottom at -150 gives 50 down.
engine::Vector2 ChilMove::GetOffset() const {
    if (_childs.empty()) {
        return {};
    }
    const float firstTop = ChildLocalPos(0).y + _childSize.y * 0.5f;
    const float lastBottom = ChildLocalPos(childCount() - 1).y - _childSize.y * 0.5f;
    float offset = firstTop < _maxLocalpos.y ? _maxLocalpos.y - firstTop : 0;
    if (lastBottom > _minLocalpos.y) {
        offset = _minLocalpos.y - lastBottom;
    }
    return {0, offset};
}

void ChilMove::MoveVert(engine::Vector2 tempSpeed) {
    // Returns before _speed is written, so a still frame in a drag keeps the earlier speed.
    if (tempSpeed.y == 0) {
        return;
    }
    const float offset = GetOffset().y;
    // An empty view has no room at all: any offset pulls back fully.
    const float pull = _thisSize.y > 0 ? std::abs(offset) / _thisSize.y : (offset != 0 ? 1.0f : 0.0f);
    // In a view 400 high, a step of 20 with an offset of -20 has a pull of 0.05 and moves 18.
    // Within the edges the pull is 0 and the step is unchanged.
    const float y = Lerp(tempSpeed.y, offset, pull);
    _speed = {0, y};
    move({0, y});
}

void ChilMove::MoveBydecelerationRate() {
    if (!_moveByDecelerationRate) {
        return;
    }
    const float offset = GetOffset().y;
    if (offset != 0) {
        _speed.y = Lerp(_speed.y, offset, static_cast<float>(engine::Time::Delta()) * 10);
        const bool sameSign = (offset >= 0) == (_speed.y >= 0);
        // A step that would pass the edge is cut to land on it, and the motion ends: offset 3 with
        // speed 5 moves 3. The sign test keeps a fast speed away from the edge from being taken
        // for an arrival.
        if (std::abs(offset) < std::abs(_speed.y) && sameSign) {
            _speed.y = offset;
            _moveByDecelerationRate = false;
        }
        move(_speed);
        return;
    }
    if (std::abs(_speed.x) < restSpeed) {
        _speed.x = 0;
    }
    if (std::abs(_speed.y) < restSpeed) {
        _speed.y = 0;
    }
    if (_speed.x == 0 && _speed.y == 0) {
        _moveByDecelerationRate = false;
        return;
    }
    // The decay comes before the move: at a rate of 0.5 a speed of 8 moves 4, then 2, then 1.
    _speed = _speed * decelerationRate;
    MoveVert(_speed);
}
