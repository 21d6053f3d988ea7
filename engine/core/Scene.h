#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Clock.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one scene: owns the object tree (below an invisible root), drives the lifecycle
// callbacks and defers every destruction to the end of the frame.
class Scene final {
public:
    explicit Scene(const Clock& clock);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object and root component with their callbacks, again and again while
    // those callbacks make more (within a bound), and stops the routines last.
    ~Scene();

    // The invisible, always active root; objects made without a parent hang below it.
    Object& Root() { return *root; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Marks the object (with its subtree) or the component for destruction at the end of the
    // frame. From now on lookups and handles treat it as absent.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Destroys every object that is not persistent.
    void Clear();

    // Finds an object by name anywhere in the scene, depth first in sibling order.
    Object* FindObject(std::string_view name, bool includeInactive = false) const;
    template <class T> T* FindComponent(bool includeInactive = false) const {
        return root->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const {
        return root->GetComponentsInChildren<T>(includeInactive);
    }

    // While a batch is open, new components wait for their Awake and OnEnable until the batch
    // closes; templates use it so that every field is set before the first callback.
    void BeginBatch() { ++batchDepth; }
    void EndBatch(Object& built);

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunFixedUpdates(int steps);
    void RunUpdates();
    void RunRoutines();
    void RunDestructions();

    RoutineRunner& Routines() { return routines; }
    RoutineId StartRoutine(HandleId host, Routine routine);
    std::size_t ObjectCount() const;
    bool HasPendingDestructions() const { return !destroyQueue.empty(); }

private:
    friend class Object;
    friend class Component;

    void OnComponentAdded(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    // Runs the callbacks of an activity change below (and including) `object`.
    void ActivateSubtree(Object& object);
    void DeactivateSubtree(Object& object);
    void RunActivationCallbacks(Object& object);
    void RunDeactivationCallbacks(Object& object);
    void RunDestructionCallbacks(Object& object);
    static void SetActiveFlags(Object& object, bool active);
    // The one walk over children for callbacks that may move, add or remove them: it visits a
    // snapshot of handles, each only while it is still a child of `parent`, then the children
    // that arrived during the walk.
    template <class F> static void ForEachChild(Object& parent, F&& visit);
    static void AppendNewChildren(const Object& parent, std::vector<HandleId>& handles);
    void QueueStart(Component& component);
    void MarkSubtreeForDestruction(Object& object);
    void QueueDestruction(Object& object);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    // Runs a component's disabling and destruction callbacks and stops its routines.
    void FinishComponent(Component& component);
    template <class F> void ForEachLiveComponent(F&& call);
    bool IsEmpty() const;

    const Clock& clock;
    RoutineRunner routines;
    std::vector<Ref<Component>> startQueue;
    std::vector<HandleId> destroyQueue;
    // What the destruction pass has taken out of the tree; freed when the pass ends.
    std::vector<std::unique_ptr<Component>> freedComponents;
    std::vector<std::unique_ptr<Object>> freedObjects;
    int batchDepth = 0;
    // Declared last so that the objects go first and everything they may reach outlives them.
    std::unique_ptr<Object> root;
};

} // namespace engine
