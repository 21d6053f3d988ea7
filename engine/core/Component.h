#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

class Object;
class Scene;

// Behaviour attached to an object. The scene calls, in this order: Awake when the component
// first becomes active (inside AddComponent or Instantiate), OnEnable at every activation,
// Start once before its first Update (never inside the creating call), FixedUpdate at the
// fixed rate, Update every frame, OnDisable at deactivation and OnDestroy at the end of the
// frame in which it was destroyed.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }
    Scene& GetScene() const;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Starts a timed routine hosted by this component; its first step runs inside this call.
    // It ends when it finishes or is stopped, and at the latest right after the component's
    // OnDestroy.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(const RoutineId& id);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    Object* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool startQueued = false;
};

} // namespace engine
