/*
 * Reads and writes the place directly on the object, so no copy of it here can go stale. MoveHori
 * and MoveVert note the latest distance on their axis, even when the object is gone, and then go
 * through the virtual Move, so overriding that affects both.
 */
#include "app/widgets/FixedCountChildItem.h"

#include "engine/core/Object.h"

FixedCountChildItem::FixedCountChildItem(int slot, int data, engine::Object* object)
    : posIndex(slot), dataIndex(data), item(object) {}

engine::Vector2 FixedCountChildItem::position() const {
    const engine::Object* object = item.Get();
    return object != nullptr ? object->WorldPosition() : engine::Vector2::One();
}

void FixedCountChildItem::position(engine::Vector2 value) {
    if (engine::Object* object = item.Get()) {
        object->SetWorldPosition(value);
    }
}

void FixedCountChildItem::Move(engine::Vector2 distance) {
    if (engine::Object* object = item.Get()) {
        object->SetWorldPosition(object->WorldPosition() + distance);
    }
}

void FixedCountChildItem::MoveHori(float distance) {
    moveHori.x = distance;
    Move({distance, 0});
}

void FixedCountChildItem::MoveVert(float distance) {
    moveVert.y = distance;
    Move({0, distance});
}
