/*
 * Keeps the scene tree consistent while objects are moved, reordered, shown or hidden, and derives
 * positions and sizes from it. Changes of parent or activity first update the tree or the object's
 * own flag, then hand over to the scene, which spreads the active flag downwards and runs the
 * component callbacks. World transforms and rectangle sizes are not cached: each query climbs the
 * parents again, so a change above shows at once.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Object::Object(Scene& owningScene, std::string objectName)
    : scene(&owningScene), name(std::move(objectName)) {}

Object::~Object() {
    // Components first: their destructors may still look at the object and its children.
    components.clear();
    children.clear();
}

Object* Object::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

// Walks one name at a time, taking the first live child that matches, without backtracking. Empty
// parts are skipped, so "A//B" equals "A/B", and an empty path gives the object itself.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const auto it =
            std::find_if(current->children.begin(), current->children.end(), [&](const auto& child) {
                return child->name == part && !child->IsDestroyPending();
            });
        current = it != current->children.end() ? it->get() : nullptr;
    }
    return const_cast<Object*>(current);
}

// Searches depth first, so a match deep below the first child wins over a direct second child.
Object* Object::FindDescendant(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->IsDestroyPending()) {
            continue;
        }
        if (child->name == childName) {
            return child.get();
        }
        if (Object* found = child->FindDescendant(childName)) {
            return found;
        }
    }
    return nullptr;
}

// Leaves the root's name out: a button in a panel directly under the root gives "Panel/Button".
std::string Object::Path() const {
    if (parent == nullptr || parent->parent == nullptr) {
        return name;
    }
    return parent->Path() + "/" + name;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent; o != nullptr; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (parent == nullptr) {
        return; // the root stays where it is
    }
    if (newParent == nullptr) {
        newParent = &scene->Root();
    }
    // Moving an object under itself or its own descendant would cut the branch off from the root
    // as a cycle.
    if (newParent == parent || newParent == this || newParent->IsDescendantOf(*this)) {
        return;
    }
    // Read before the move, because it depends on the old parent's transform.
    const Vector2 world = WorldPosition();
    const bool wasActive = activeInHierarchy;
    auto& siblings = parent->children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Ownership is held here across the erase, which would otherwise destroy this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    newParent->children.push_back(std::move(self));
    parent = newParent;
    if (keepWorldPosition) {
        SetWorldPosition(world);
    }
    if (newParent->IsDestroyPending()) {
        scene->MarkSubtreeForDestruction(*this);
    }
    if (IsDestroyPending()) {
        // Queued on its own: out of a doomed parent it would otherwise never be destroyed, and
        // into one it may arrive after the pass has walked there.
        scene->QueueDestruction(*this);
        return;
    }
    // The object's own flag survives the move, so one that was switched off stays inactive under
    // an active parent.
    const bool nowActive = activeSelf && newParent->activeInHierarchy;
    // Moved out of a walk before the walk reached it, it is owed the callbacks of its flag.
    if (wasActive == nowActive && !walkPending) {
        return;
    }
    if (nowActive) {
        scene->ActivateSubtree(*this);
    } else {
        scene->DeactivateSubtree(*this);
    }
}

int Object::SiblingIndex() const {
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->children;
    const int current = SiblingIndex();
    // The index is the final position, counted after removal: in [A, B, C], moving A to 2 gives
    // [B, C, A]. Values outside the list are clamped to its ends.
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Object> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Object::SetAsLastSibling() {
    // One past the end, which the clamp brings back to the last index.
    SetSiblingIndex(parent != nullptr ? static_cast<int>(parent->children.size()) : 0);
}

void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Object::SetActive(bool value) {
    if (activeSelf == value || parent == nullptr) {
        return;
    }
    activeSelf = value;
    const bool now = value && parent->activeInHierarchy;
    // Under an inactive parent only the object's own flag changes; the scene consults it when the
    // parent is activated.
    if (IsDestroyPending() || now == activeInHierarchy) {
        return;
    }
    if (now) {
        scene->ActivateSubtree(*this);
    } else {
        scene->DeactivateSubtree(*this);
    }
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    // On a doomed object the component is doomed too and skips the scene's activation, so it is
    // never awoken.
    if (IsDestroyPending()) {
        raw->MarkDestroyPending();
    } else {
        scene->OnComponentAdded(*raw);
    }
    return raw;
}

RectTransform& Object::EnsureRect() {
    if (!rect) {
        rect.emplace();
    }
    return *rect;
}

Vector2 Object::RectSize() const {
    if (!rect) {
        return {};
    }
    // Anchors that span the parent add to the size: with a parent 200 wide, anchors 0 and 1 and a
    // size delta of -20, the width is 180. Equal anchors contribute nothing, leaving the size
    // delta alone.
    const Vector2 parentSize = parent != nullptr ? parent->RectSize() : Vector2{};
    return parentSize.Scale(rect->anchorMax - rect->anchorMin) + rect->sizeDelta;
}

Vector2 Object::RectMin() const {
    return -RectSize().Scale(rect ? rect->pivot : Vector2{});
}

// Where the pivot sits in the parent's local space when the anchored position is zero.
Vector2 Object::AnchorReference() const {
    if (parent == nullptr || !parent->rect) {
        return {};
    }
    const Vector2 parentSize = parent->RectSize();
    const Vector2 anchorLow = parentSize.Scale(rect->anchorMin);
    const Vector2 anchorHigh = parentSize.Scale(rect->anchorMax);
    // The pivot chooses a point between the two anchors. For a parent 200 wide with its pivot at
    // 0.5, the left edge is -100; anchors 0 and 1 with a pivot of 0.25 add 50, giving -50.
    return parent->RectMin() + anchorLow.Scale(Vector2::One() - rect->pivot) + anchorHigh.Scale(rect->pivot);
}

Vector2 Object::LocalPosition() const {
    if (!rect) {
        return localPosition;
    }
    return AnchorReference() + rect->anchoredPosition;
}

void Object::SetLocalPosition(Vector2 value) {
    if (!rect) {
        localPosition = value;
        return;
    }
    // The inverse of LocalPosition, so reading the position back gives the value set, up to
    // rounding.
    rect->anchoredPosition = value - AnchorReference();
}

Affine2 Object::LocalToWorld() const {
    const Affine2 local = Affine2::FromTRS(LocalPosition(), localRotation, localScale);
    return parent != nullptr ? parent->LocalToWorld() * local : local;
}

Vector2 Object::WorldPosition() const {
    // Only the parent's matrix is applied, since the object's own rotation and scale turn about
    // its pivot and do not move it.
    return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Object::SetWorldPosition(Vector2 value) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

Vector2 Object::LossyScale() const {
    // Multiplies the scales axis by axis and ignores rotation, so scales of 2 and 0.5 along the
    // chain cancel to 1.
    const Vector2 parentScale = parent != nullptr ? parent->LossyScale() : Vector2::One();
    return parentScale.Scale(localScale);
}

} // namespace engine
