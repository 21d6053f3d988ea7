#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Object;
}

// One recycled item of a fixed-count list: its slot, the data it shows and its object, held
// weakly so that a destroyed item object only makes the item inert.
class FixedCountChildItem {
public:
    FixedCountChildItem(int slot, int data, engine::Object* object);
    FixedCountChildItem(const FixedCountChildItem&) = delete;
    FixedCountChildItem& operator=(const FixedCountChildItem&) = delete;
    virtual ~FixedCountChildItem() = default;

    // The world position of the object; (1, 1) when it is gone.
    engine::Vector2 position() const;
    void position(engine::Vector2 value);

    virtual void Move(engine::Vector2 distance);
    virtual void MoveHori(float distance);
    virtual void MoveVert(float distance);

    int posIndex = 0;
    // May run below 0 and past the data's count: the owner maps it onto its data.
    int dataIndex = 0;
    engine::Ref<engine::Object> item;
    engine::Vector2 moveHori;
    engine::Vector2 moveVert;
    engine::Vector2 targetPos;
    engine::Vector2 starMovePos;
};
