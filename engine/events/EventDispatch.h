#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

// Finds and calls the components that handle one kind of pointer event (H is one of the
// handler interfaces of PointerEvents.h). Only active, enabled components count.
struct EventDispatch final {
    template <class H> static bool HasHandler(const Object& object) {
        for (const auto& component : object.Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The nearest object, from `from` upwards, that handles H; null when none does.
    template <class H> static Object* FindHandler(Object* from) {
        for (Object* object = from; object != nullptr; object = object->Parent()) {
            if (HasHandler<H>(*object)) {
                return object;
            }
        }
        return nullptr;
    }

    // Calls every handler of H on `target`. A handler may add components or deactivate
    // objects, so the handlers are taken by handle first and checked again before each call.
    template <class H, class F> static bool Execute(Object* target, F&& call) {
        if (target == nullptr) {
            return false;
        }
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()) != nullptr) {
                handlers.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& handler : handlers) {
            Component* component = handler.Get();
            if (component != nullptr && component->IsActiveAndEnabled()) {
                call(*dynamic_cast<H*>(component));
            }
        }
        return !handlers.empty();
    }

    // Sends H to the nearest handler from `from` upwards; returns the object that took it.
    template <class H, class F> static Object* ExecuteHierarchy(Object* from, F&& call) {
        Object* target = FindHandler<H>(from);
        Execute<H>(target, call);
        return target;
    }
};

} // namespace engine
