/*
 * Forwards a component's requests to the scene that holds its owner, which runs the callbacks and
 * hosts the routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

Scene& Component::GetScene() const {
    return owner->GetScene();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // On an inactive object only the flag changes; the scene reads it when the object is next
    // activated.
    if (IsDestroyPending() || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value) {
        GetScene().ActivateComponent(*this);
    } else {
        GetScene().DeactivateComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsDestroyPending() && owner->ActiveInHierarchy();
}

// Once destruction is pending, the scene drops the routine and returns an empty id.
RoutineId Component::StartRoutine(Routine routine) {
    return GetScene().StartRoutine(Handle(), std::move(routine));
}

void Component::StopRoutine(const RoutineId& id) {
    GetScene().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    GetScene().Routines().StopAll(Handle());
}

} // namespace engine
