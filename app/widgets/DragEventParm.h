#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Object;
}

// What a drag listener tells: whose drag it is and where the pointer is, in screen pixels.
struct DragEventParm final {
    DragEventParm(engine::Object* obj, engine::Vector2 pos) : target(obj), position(pos) {}

    engine::Ref<engine::Object> target;
    engine::Vector2 position;
};
