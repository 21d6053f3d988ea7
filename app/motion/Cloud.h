#pragma once

#include "app/util/Vector4.h"
#include "engine/callback/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class Object;
}

// One crossing of a cloud picture over the upper half of a screen band, left to right (dir 0)
// or right to left (dir 1), in the local space of the spawner that holds it.
class Cloud final : public std::enable_shared_from_this<Cloud> {
public:
    Cloud(engine::Object* cloudObject, int direction, float time);

    // Shows the object and starts it across `band` (top, bottom, left, right); the end is
    // reported through onMoveFinish after the crossing's time.
    void SartMove(const Vector4& band);

    engine::Ref<engine::Object> obj;
    int dir = 0;
    float moveTime = 0;
    engine::Callback<Cloud*> onMoveFinish;
    engine::Vector2 starPos;
    engine::Vector2 endPos;
};
