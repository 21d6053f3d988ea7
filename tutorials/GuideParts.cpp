/*
 * Shared helpers for guide steps: finding parts, binding buttons, playing sounds and clips, and
 * laying a node over a target. They keep no state of their own and act on the objects passed in.
 */
#include "tutorials/GuideParts.h"

#include "app/effects/AnimationExtent.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/clip/Animation.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"

engine::Ref<engine::Object> GuideParts::Child(const engine::Object& root, std::string_view path) {
    return engine::Ref<engine::Object>(engine::RequireChild(root, path));
}

engine::Ref<engine::Button> GuideParts::Bind(const engine::Object& root, std::string_view path,
                                             const engine::Callback<>& handler) {
    auto* button = engine::RequireComponent<engine::Button>(root, path, "Button");
    if (button != nullptr) {
        // Removing the handler first leaves one subscription after repeated binding; otherwise a
        // click would run it once per binding.
        button->onClick.Unsubscribe(handler);
        button->onClick.Subscribe(handler);
    }
    return engine::Ref<engine::Button>(button);
}

void GuideParts::PlayClick() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
}

void GuideParts::PlayBackwards(const engine::Object* object) {
    AnimationExtent::ReserverPlay(object != nullptr ? object->GetComponent<engine::Animation>() : nullptr);
}

void GuideParts::PlayForwards(const engine::Object* object) {
    AnimationExtent::OrderPlay(object != nullptr ? object->GetComponent<engine::Animation>() : nullptr);
}

bool GuideParts::HasClip(const engine::Object* object) {
    const auto* animation = object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
    return animation != nullptr && animation->FindClip() != nullptr;
}

engine::Vector2 GuideParts::WorldCentre(const engine::Object& target) {
    // Half the size from the lower corner is the centre whatever the pivot: a minimum of (0, 0)
    // and a size of (100, 40) give the local point (50, 20).
    return target.TransformPoint(target.RectMin() + target.RectSize() / 2);
}

void GuideParts::MoveTo(engine::Object& node, const engine::Object& target) {
    node.SetWorldPosition(WorldCentre(target));
}

void GuideParts::CoverTarget(engine::Object& node, const engine::Object& target) {
    MoveTo(node, target);
    engine::RectTransform* rect = node.Rect();
    const engine::Vector2 nodeScale = node.LossyScale();
    // A zero scale would divide by zero below, so the node keeps its size, though it has already
    // moved.
    if (rect == nullptr || nodeScale.x == 0 || nodeScale.y == 0) {
        return;
    }
    const engine::Vector2 worldSize = target.RectSize().Scale(target.LossyScale());
    // A 200 by 100 target at scale 0.5 measures 100 by 50 in the world; a node at scale 2
    // therefore gets 50 by 25. sizeDelta equals the size only while the node's anchors coincide.
    rect->sizeDelta = {worldSize.x / nodeScale.x, worldSize.y / nodeScale.y};
}
