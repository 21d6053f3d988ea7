#pragma once

#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

// One member of a flock: the leader heads for points; a follower copies its head's speed,
// rotation and scale after a reaction time that grows with its distance to the head. The
// pictures are drawn facing left and turn into their direction of travel.
class FlockItem final : public engine::Component {
public:
    enum class FlockItemType { Head = 0, Follow = 1, None = 2 };

    engine::Ref<FlockItem> head;
    FlockItemType type = FlockItemType::None;
    bool isCanMove = false;
    bool isCheckArriedTarget = true;
    float reactionTime = 0;
    // Local units per second.
    engine::Vector2 speed;
    engine::Vector2 target;
    engine::Callback<FlockItem*> onArrivedTarget;
    engine::Event<FlockItem*> onMoveStateChange;

    static void DescribeFields(engine::FieldList<FlockItem>& fields);

    // Heads for a local point so as to arrive after `useTime` (at least a frame).
    void ChangeTarget(engine::Vector2 newTarget, float useTime);
    void ChangeHead(FlockItem* headItem);
    void SetToFollow(FlockItem* headItem, bool chckArrive);
    void SetTopHead(engine::Callback<FlockItem*> arrived);
    void ListenHead();
    void RemoveListen();
    // Copies the head's motion after this member's reaction time.
    void OnHeadChangeState(FlockItem* HeadItem);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Callback<FlockItem*> HeadListener();
    void Face(engine::Vector2 direction);
};
