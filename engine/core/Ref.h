#pragma once

#include "engine/core/Entity.h"

#include <concepts>
#include <functional>

namespace engine {

// A weak handle to an object or component. It reads as empty once the target is destroyed or
// its destruction is pending. Nothing outside the scene keeps raw pointers across frames.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* target) : id(target != nullptr ? target->Handle() : HandleId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : id(other.Id()) {} // NOLINT(google-explicit-constructor): upcast

    T* Get() const { return static_cast<T*>(Entity::Lookup(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    HandleId Id() const { return id; }
    void Reset() { id = {}; }

    bool operator==(const Ref& other) const { return id == other.id; }

private:
    HandleId id;
};

template <class T> Ref(T*) -> Ref<T>;

// Narrows a handle to a derived type; empty when the target is not a U.
template <class U, class T> Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

} // namespace engine

template <class T> struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<engine::HandleId>()(ref.Id());
    }
};
