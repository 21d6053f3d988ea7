/*
 * Moves a flock member at a constant speed and passes changes of course from a leader to its
 * followers. ChangeTarget works out the leader's speed and facing and raises onMoveStateChange; a
 * follower hears it in OnHeadChangeState and copies the motion after its own delay. When the
 * target is within one step, Update calls onArrivedTarget, whose handler can set the next target
 * through ChangeTarget.
 */
#include "app/motion/FlockItem.h"

#include "app/motion/Heading.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/time/Clock.h"

namespace {

float Dot(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

void FlockItem::DescribeFields(engine::FieldList<FlockItem>& fields) {
    fields
        .Field("head", &FlockItem::head)
        // "type" names the component in templates.
        .Field("itemType", &FlockItem::type)
        .Field("isCanMove", &FlockItem::isCanMove)
        .Field("isCheckArriedTarget", &FlockItem::isCheckArriedTarget)
        .Field("reactionTime", &FlockItem::reactionTime);
}

void FlockItem::Start() {
    // A follower copies the head's speed but not its target, so an arrival check would measure
    // against a point it is not heading for.
    if (type == FlockItemType::Follow) {
        isCheckArriedTarget = false;
    }
}

void FlockItem::Update() {
    if (!isCanMove) {
        return;
    }
    engine::Object& own = Owner();
    const auto delta = static_cast<float>(engine::Time::Delta());
    const engine::Vector2 toTarget = target - own.LocalPosition();
    const engine::Vector2 step = speed * delta;
    // Squared lengths avoid the roots. At 300 units per second and a frame of 1/60 second the step
    // is 5, so 4 units left count as arrived. The comparison is strict, so a member without speed
    // does not arrive.
    if (isCheckArriedTarget && Dot(toTarget, toTarget) < Dot(step, step)) {
        onArrivedTarget.Invoke(this);
        // The member is not moved onto the target. The next leg is measured from where it stands,
        // so the small remainders do not add up.
        return;
    }
    own.SetLocalPosition(own.LocalPosition() + step);
}

void FlockItem::ChangeTarget(engine::Vector2 newTarget, float useTime) {
    engine::Object& own = Owner();
    target = newTarget;
    const engine::Vector2 way = newTarget - own.LocalPosition();
    // 600 units in 3 seconds give a speed of 200. The lower bound of a frame keeps the divisor
    // above zero.
    speed = way / static_cast<float>(Heading::AtLeastAFrame(useTime));
    Face(way);
    // Raised after speed and facing are set, so that even a follower without delay copies the new
    // values.
    onMoveStateChange.Raise(this);
}

void FlockItem::Face(engine::Vector2 direction) {
    engine::Object& own = Owner();
    const float length = direction.Length();
    // A way of no length has no direction, so the present facing stays; the negated test also
    // catches a length that is not a number.
    if (!(length > 0)) {
        return;
    }
    const engine::Vector2 unit = direction / length;
    // Straight left and straight right both give the axis (1, 0), so under an unturned parent the
    // rotation is 0 and only the mirroring differs. Straight up or down has x 0 and stays
    // unmirrored.
    const bool right = direction.x > 0;
    // Drawn facing left: mirrored to go right, and its x axis then points the way it goes.
    const engine::Vector2 axis = right ? unit : -unit;
    const engine::Object* parent = own.Parent();
    // The way is in the parent's space, while Heading expects a world direction.
    const engine::Vector2 world = parent != nullptr ? parent->LocalToWorld().ApplyVector(axis) : axis;
    if (const auto rotation = Heading::LocalRotationAlong(own, world)) {
        own.SetLocalScale({right ? -1.0f : 1.0f, 1});
        own.SetLocalRotation(*rotation);
    }
}

// Subscribing and unsubscribing both build the callback here, so they name the same object and
// method.
engine::Callback<FlockItem*> FlockItem::HeadListener() {
    return engine::Callback<FlockItem*>::Bind(this, &FlockItem::OnHeadChangeState);
}

void FlockItem::ChangeHead(FlockItem* headItem) {
    // Has to run while head still names the old leader; afterwards its listener could no longer be
    // reached.
    RemoveListen();
    head = engine::Ref<FlockItem>(headItem);
    // Half the world distance, taken as seconds: a head 3 units away is copied after 1.5 seconds.
    // It is measured here once and not updated as the members move.
    reactionTime = headItem != nullptr
                       ? (headItem->Owner().WorldPosition() - Owner().WorldPosition()).Length() * 0.5f
                       : 0.0f;
    ListenHead();
}

void FlockItem::SetToFollow(FlockItem* headItem, bool chckArrive) {
    RemoveListen();
    type = FlockItemType::Follow;
    onArrivedTarget = {};
    // Drops the members that listened to this one, so they no longer copy it once it follows.
    onMoveStateChange.Clear();
    isCheckArriedTarget = chckArrive;
    head = engine::Ref<FlockItem>(headItem);
    ListenHead();
}

void FlockItem::SetTopHead(engine::Callback<FlockItem*> arrived) {
    type = FlockItemType::Head;
    isCheckArriedTarget = true;
    onArrivedTarget = std::move(arrived);
}

void FlockItem::ListenHead() {
    if (FlockItem* leader = head.Get()) {
        // Once per head, however often the member is told to follow it.
        leader->onMoveStateChange.Unsubscribe(HeadListener());
        leader->onMoveStateChange.Subscribe(HeadListener());
    }
}

void FlockItem::RemoveListen() {
    if (FlockItem* leader = head.Get()) {
        leader->onMoveStateChange.Unsubscribe(HeadListener());
    }
}

void FlockItem::OnHeadChangeState(FlockItem* HeadItem) {
    // The leader can be destroyed during the wait, so the closure keeps a reference it can test
    // instead of the bare pointer.
    const engine::Ref<FlockItem> from(HeadItem);
    // A fresh closure per change, owned by this member: every change is copied, and none
    // after the member is gone.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(this,
                                    [this, from] {
                                        const FlockItem* leader = from.Get();
                                        if (leader == nullptr) {
                                            return;
                                        }
                                        // Read after the wait, not when the change was raised: if
                                        // the leader turns twice within one reaction time, both
                                        // copies take the newer course.
                                        speed = leader->speed;
                                        Owner().SetLocalRotation(leader->Owner().LocalRotation());
                                        Owner().SetLocalScale(leader->Owner().LocalScale());
                                    }),
        reactionTime);
}
