#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A node of the scene tree: a name, an active flag, ordered children, components and a
// transform. UI objects also carry a RectTransform. The scene owns objects through their
// parents; everything else refers to them with Ref<Object>.
class Object final : public Entity {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Scene& GetScene() const { return *scene; }

    // Hierarchy. Finding skips objects whose destruction is pending but not inactive ones.
    Object* Parent() const { return parent; }
    // Moved into a doomed parent, the object is doomed with it; moved out of one, it is still
    // destroyed at the end of the frame.
    void SetParent(Object* newParent, bool keepWorldPosition = true);
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    Object* Child(std::size_t index) const;
    Object* Find(std::string_view path) const;
    Object* FindDescendant(std::string_view childName) const;
    std::string Path() const;
    bool IsDescendantOf(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsPersistent() const { return persistent; }
    void SetPersistent(bool value) { persistent = value; }

    // Components. Lookups skip components whose destruction is pending.
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending()) {
                found.push_back(t);
            }
        }
        return found;
    }
    template <class T> T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing != nullptr ? existing : AddComponent<T>();
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (child->IsDestroyPending()) {
                continue;
            }
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o != nullptr; o = o->parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Transform. For a UI object the local position is derived from its rectangle.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 value);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 value) { localScale = value; }
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 value);
    Vector2 LossyScale() const;
    Affine2 LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // Rectangle layout; null for objects that are not UI objects.
    bool IsRect() const { return rect.has_value(); }
    RectTransform* Rect() { return rect ? &*rect : nullptr; }
    const RectTransform* Rect() const { return rect ? &*rect : nullptr; }
    RectTransform& EnsureRect();
    // Width and height of the rectangle; zero for objects without one.
    Vector2 RectSize() const;
    // Lower-left corner of the rectangle in local space (the pivot is the local origin).
    Vector2 RectMin() const;

private:
    friend class Scene;
    Object(Scene& owningScene, std::string objectName);

    Vector2 AnchorReference() const;
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            found.push_back(t);
        }
        for (const auto& child : children) {
            if (!child->IsDestroyPending()) {
                child->CollectInChildren(found, includeInactive);
            }
        }
    }

    Scene* scene;
    std::string name;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    // Its activity flag has changed and the walk that runs the callbacks has not reached it.
    bool walkPending = false;
    bool persistent = false;
    Vector2 localPosition{};
    float localRotation = 0;
    Vector2 localScale{1, 1};
    std::optional<RectTransform> rect;
};

// Shows or hides the object a handle names, when it is still there.
inline void SetActive(const Ref<Object>& object, bool active) {
    if (Object* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace engine
