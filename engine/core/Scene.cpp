#include "engine/core/Scene.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <unordered_set>

namespace engine {

namespace {

// Starts may create components that start in the same frame; a chain longer than this is
// a loop and waits for the next frame.
constexpr int maxStartRounds = 64;

// At teardown an OnDestroy may make new objects, which are destroyed in the next round; a chain
// longer than this is a loop, and what is left is freed without its callbacks.
constexpr int maxTeardownRounds = 16;

} // namespace

Scene::Scene(const Clock& frameClock) : clock(frameClock), root(new Object(*this, "[Root]")) {
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    int round = 0;
    for (; round < maxTeardownRounds && !IsEmpty(); ++round) {
        // Destroy only marks, so plain loops are safe here.
        for (const auto& child : root->children) {
            Destroy(child.get());
        }
        for (const auto& component : root->components) {
            Destroy(component.get());
        }
        RunDestructions();
    }
    if (!IsEmpty()) {
        spdlog::error("Scene teardown gave up after {} rounds: each OnDestroy made new objects; {} are freed "
                      "without their callbacks",
                      round, ObjectCount());
    }
    // Last, while any host that is left is still whole.
    routines.Clear();
}

bool Scene::IsEmpty() const {
    return root->children.empty() && root->components.empty();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    Object* target = parent != nullptr ? parent : root.get();
    target->children.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
    Object* object = target->children.back().get();
    object->parent = target;
    object->activeInHierarchy = target->activeInHierarchy && !target->IsDestroyPending();
    if (target->IsDestroyPending()) {
        MarkSubtreeForDestruction(*object);
    }
    return object;
}

void Scene::Destroy(Object* object) {
    if (object == nullptr || object == root.get() || object->IsDestroyPending()) {
        return;
    }
    MarkSubtreeForDestruction(*object);
    QueueDestruction(*object);
}

void Scene::QueueDestruction(Object& object) {
    destroyQueue.push_back(object.Handle());
}

void Scene::Destroy(Component* component) {
    if (component == nullptr || component->IsDestroyPending()) {
        return;
    }
    component->MarkDestroyPending();
    destroyQueue.push_back(component->Handle());
}

void Scene::Clear() {
    for (const auto& child : root->children) {
        if (!child->IsPersistent()) {
            Destroy(child.get());
        }
    }
}

Object* Scene::FindObject(std::string_view name, bool includeInactive) const {
    std::vector<const Object*> stack{root.get()};
    while (!stack.empty()) {
        const Object* current = stack.back();
        stack.pop_back();
        for (auto it = current->children.rbegin(); it != current->children.rend(); ++it) {
            const Object* child = it->get();
            if (!child->IsDestroyPending() && (includeInactive || child->activeInHierarchy)) {
                stack.push_back(child);
            }
        }
        if (current != root.get() && current->name == name) {
            return const_cast<Object*>(current);
        }
    }
    return nullptr;
}

void Scene::EndBatch(Object& built) {
    --batchDepth;
    if (batchDepth == 0 && built.activeInHierarchy && !built.IsDestroyPending()) {
        RunActivationCallbacks(built);
    }
}

void Scene::OnComponentAdded(Component& component) {
    if (batchDepth == 0 && component.owner->activeInHierarchy && !component.owner->IsDestroyPending()) {
        ActivateComponent(component);
    }
}

void Scene::ActivateComponent(Component& component) {
    if (!component.awoken) {
        component.awoken = true;
        component.Awake();
    }
    if (component.enabled && !component.enableCalled && component.owner->activeInHierarchy &&
        !component.IsDestroyPending()) {
        component.enableCalled = true;
        component.OnEnable();
        QueueStart(component);
    }
}

void Scene::DeactivateComponent(Component& component) {
    if (component.enableCalled) {
        component.enableCalled = false;
        component.OnDisable();
    }
}

void Scene::QueueStart(Component& component) {
    if (!component.started && !component.startQueued) {
        component.startQueued = true;
        startQueue.emplace_back(&component);
    }
}

void Scene::ActivateSubtree(Object& object) {
    SetActiveFlags(object, true);
    if (batchDepth == 0) {
        RunActivationCallbacks(object);
    }
}

template <class F> void Scene::ForEachChild(Object& parent, F&& visit) {
    std::vector<HandleId> handles;
    AppendNewChildren(parent, handles);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // The handle names an object, so the cast is exact.
        auto* child = static_cast<Object*>(Entity::LookupIncludingPending(handles[i]));
        if (child != nullptr && child->parent == &parent) {
            visit(*child);
        }
        if (i + 1 == handles.size()) {
            AppendNewChildren(parent, handles);
        }
    }
}

void Scene::AppendNewChildren(const Object& parent, std::vector<HandleId>& handles) {
    const auto& children = parent.children;
    if (handles.empty()) {
        for (const auto& child : children) {
            handles.push_back(child->Handle());
        }
        return;
    }
    // Most walks leave the list as it was; one that changed it is searched through a set, so
    // that a long list stays linear.
    const auto same = [](const auto& child, HandleId id) { return child->Handle() == id; };
    if (std::equal(children.begin(), children.end(), handles.begin(), handles.end(), same)) {
        return;
    }
    std::unordered_set<HandleId> seen(handles.begin(), handles.end());
    for (const auto& child : children) {
        if (seen.insert(child->Handle()).second) {
            handles.push_back(child->Handle());
        }
    }
}

void Scene::RunActivationCallbacks(Object& object) {
    object.walkPending = false;
    // Index loops: callbacks may add components, which are handled as they come.
    for (std::size_t i = 0; i < object.components.size() && object.activeInHierarchy; ++i) {
        Component& component = *object.components[i];
        if (!component.IsDestroyPending()) {
            ActivateComponent(component);
        }
    }
    ForEachChild(object, [&](Object& child) {
        if (object.activeInHierarchy && child.activeInHierarchy && !child.IsDestroyPending()) {
            RunActivationCallbacks(child);
        }
    });
}

void Scene::DeactivateSubtree(Object& object) {
    SetActiveFlags(object, false);
    RunDeactivationCallbacks(object);
}

void Scene::RunDeactivationCallbacks(Object& object) {
    object.walkPending = false;
    // Stops where a callback has activated the object again; that activation has run its own.
    for (std::size_t i = 0; i < object.components.size() && !object.activeInHierarchy; ++i) {
        DeactivateComponent(*object.components[i]);
    }
    ForEachChild(object, [&](Object& child) {
        if (!object.activeInHierarchy && !child.activeInHierarchy) {
            RunDeactivationCallbacks(child);
        }
    });
}

void Scene::RunDestructionCallbacks(Object& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        FinishComponent(*object.components[i]);
    }
    ForEachChild(object, [&](Object& child) { RunDestructionCallbacks(child); });
}

void Scene::FinishComponent(Component& component) {
    DeactivateComponent(component);
    if (component.awoken) {
        component.awoken = false;
        component.OnDestroy();
    }
    // After OnDestroy and before the memory goes, so a routine's clean-up finds its host whole.
    routines.StopAll(component.Handle());
}

void Scene::MarkSubtreeForDestruction(Object& object) {
    object.MarkDestroyPending();
    for (const auto& component : object.components) {
        component->MarkDestroyPending();
    }
    for (const auto& child : object.children) {
        MarkSubtreeForDestruction(*child);
    }
}

template <class F> void Scene::ForEachLiveComponent(F&& call) {
    // Collected first: raw pointers stay valid for the frame because destruction waits for its
    // end, and each one is checked again before its call.
    std::vector<Component*> live;
    std::vector<Object*> stack{root.get()};
    while (!stack.empty()) {
        Object* current = stack.back();
        stack.pop_back();
        for (const auto& component : current->components) {
            if (component->started && component->enabled && !component->IsDestroyPending()) {
                live.push_back(component.get());
            }
        }
        for (auto it = current->children.rbegin(); it != current->children.rend(); ++it) {
            if ((*it)->activeInHierarchy && !(*it)->IsDestroyPending()) {
                stack.push_back(it->get());
            }
        }
    }
    for (Component* component : live) {
        if (component->IsActiveAndEnabled()) {
            call(*component);
        }
    }
}

void Scene::RunStarts() {
    for (int round = 0; round < maxStartRounds && !startQueue.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(startQueue);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (component == nullptr) {
                continue;
            }
            component->startQueued = false;
            if (component->started || !component->IsActiveAndEnabled()) {
                continue; // an inactive component is queued again when it is enabled
            }
            component->started = true;
            component->Start();
        }
    }
}

void Scene::RunFixedUpdates(int steps) {
    for (int i = 0; i < steps; ++i) {
        ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
    }
}

void Scene::RunUpdates() {
    ForEachLiveComponent([](Component& c) { c.Update(); });
}

void Scene::RunRoutines() {
    routines.ResumeDue(clock.Time(), clock.FrameCount());
}

RoutineId Scene::StartRoutine(HandleId host, Routine routine) {
    if (Entity::Lookup(host) == nullptr) {
        spdlog::warn("A timed routine was started on a destroyed host and was dropped");
        return {};
    }
    return routines.Start(host, std::move(routine), clock.Time(), clock.FrameCount());
}

void Scene::RunDestructions() {
    // OnDestroy may destroy more; those are handled in the same pass. Nothing is freed before
    // the pass ends, so every callback of the pass sees whole objects.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        Entity* entity = Entity::LookupIncludingPending(destroyQueue[i]);
        if (auto* object = dynamic_cast<Object*>(entity)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(entity)) {
            DestroyNow(*component);
        }
    }
    destroyQueue.clear();
    // Components first, while their owners live; objects in the order they left the tree, so
    // an object's former parent outlives it.
    for (auto& component : freedComponents) {
        component.reset();
    }
    freedComponents.clear();
    for (auto& object : freedObjects) {
        object.reset();
    }
    freedObjects.clear();
}

void Scene::DestroyNow(Component& component) {
    FinishComponent(component);
    // On a doomed owner it goes with the owner.
    if (component.owner->IsDestroyPending()) {
        return;
    }
    auto& list = component.owner->components;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        freedComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::DestroyNow(Object& object) {
    if (object.activeInHierarchy) {
        SetActiveFlags(object, false);
        RunDeactivationCallbacks(object);
    }
    RunDestructionCallbacks(object);
    // Below a doomed parent it goes with the parent.
    if (object.parent->IsDestroyPending()) {
        return;
    }
    auto& siblings = object.parent->children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
    if (it != siblings.end()) {
        freedObjects.push_back(std::move(*it));
        siblings.erase(it);
    }
}

std::size_t Scene::ObjectCount() const {
    std::size_t count = 0;
    std::vector<const Object*> stack{root.get()};
    while (!stack.empty()) {
        const Object* current = stack.back();
        stack.pop_back();
        count += current->children.size();
        for (const auto& child : current->children) {
            stack.push_back(child.get());
        }
    }
    return count;
}

void Scene::SetActiveFlags(Object& object, bool active) {
    if (object.activeInHierarchy == active) {
        return;
    }
    object.activeInHierarchy = active;
    object.walkPending = true;
    for (const auto& child : object.children) {
        if (child->activeSelf) {
            SetActiveFlags(*child, active);
        }
    }
}

} // namespace engine
