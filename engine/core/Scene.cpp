#include "engine/core/Scene.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Starts may create components that start in the same frame; a chain longer than this is
// a loop and waits for the next frame.
constexpr int maxStartRounds = 64;

} // namespace

Scene::Scene(const Clock& frameClock) : clock(frameClock), root(new Object(*this, "[Root]")) {
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    for (const auto& child : root->children) {
        child->SetPersistent(false);
    }
    Clear();
    RunDestructions();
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
    destroyQueue.push_back(object->Handle());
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
    std::vector<Object*> changed;
    SetActiveFlags(object, true, changed);
    if (batchDepth == 0) {
        RunActivationCallbacks(object);
    }
}

void Scene::RunActivationCallbacks(Object& object) {
    // Index loops: callbacks may add components and children, which are handled as they come.
    for (std::size_t i = 0; i < object.components.size() && object.activeInHierarchy; ++i) {
        Component& component = *object.components[i];
        if (!component.IsDestroyPending()) {
            ActivateComponent(component);
        }
    }
    for (std::size_t i = 0; i < object.children.size() && object.activeInHierarchy; ++i) {
        Object& child = *object.children[i];
        if (child.activeInHierarchy && !child.IsDestroyPending()) {
            RunActivationCallbacks(child);
        }
    }
}

void Scene::DeactivateSubtree(Object& object) {
    std::vector<Object*> changed;
    SetActiveFlags(object, false, changed);
    for (Object* o : changed) {
        for (std::size_t i = 0; i < o->components.size(); ++i) {
            DeactivateComponent(*o->components[i]);
        }
    }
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
    // OnDestroy may destroy more; those are handled in the same pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        Entity* entity = Entity::LookupIncludingPending(destroyQueue[i]);
        if (auto* object = dynamic_cast<Object*>(entity)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(entity)) {
            DestroyNow(*component);
        }
    }
    destroyQueue.clear();
}

void Scene::DestroyNow(Component& component) {
    DeactivateComponent(component);
    if (component.awoken) {
        component.OnDestroy();
    }
    auto& list = component.owner->components;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void Scene::DestroyNow(Object& object) {
    std::vector<Object*> changed;
    if (object.activeInHierarchy) {
        SetActiveFlags(object, false, changed);
    }
    for (Object* o : changed) {
        for (const auto& component : o->components) {
            DeactivateComponent(*component);
        }
    }
    std::vector<Object*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children) {
            subtree.push_back(child.get());
        }
    }
    for (Object* o : subtree) {
        for (const auto& component : o->components) {
            if (component->awoken) {
                component->awoken = false;
                component->OnDestroy();
            }
        }
    }
    auto& siblings = object.parent->children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
    if (it != siblings.end()) {
        std::unique_ptr<Object> doomed = std::move(*it);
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

void Scene::SetActiveFlags(Object& object, bool active, std::vector<Object*>& changed) {
    if (object.activeInHierarchy == active) {
        return;
    }
    changed.push_back(&object);
    object.activeInHierarchy = active;
    for (const auto& child : object.children) {
        if (child->activeSelf) {
            SetActiveFlags(*child, active, changed);
        }
    }
}

} // namespace engine
