#pragma once

#include "engine/core/Scene.h"
#include "engine/host/EngineSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/time/Clock.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The running game: the clock, the scene, resources and the engine systems, stepped one frame
// at a time. Frame order: input, events, first-frame steps, fixed steps, per-frame steps,
// routines, tweens and clips, deferred destruction, end-of-frame work, drawing.
// One engine exists at a time; game code reaches it through Current().
class Engine final {
public:
    explicit Engine(ResourceIndex resources);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();
    // The running engine's system of type T; none when no engine runs or it has none.
    template <class T> static T* CurrentSystem() { return HasCurrent() ? Current().GetSystem<T>() : nullptr; }
    // As CurrentSystem, and the first time the system is missing, `missing` is logged as an error.
    template <class T> static T* CurrentSystemOrReport(std::string_view missing) {
        static bool reported = false;
        T* system = CurrentSystem<T>();
        if (system == nullptr) {
            ReportOnce(reported, missing);
        }
        return system;
    }

    Clock& GetClock() { return clock; }
    Scene& GetScene() { return *scene; }
    Resources& GetResources() { return resources; }

    template <class T, class... A> T& AddSystem(A&&... args) {
        auto system = std::make_unique<T>(std::forward<A>(args)...);
        T& raw = *system;
        systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return raw;
    }
    template <class T> T* GetSystem() const {
        for (const auto& entry : systems) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.system.get());
            }
        }
        return nullptr;
    }

    // Instantiates a template under `parent` (the scene root when null); none when the template
    // is missing.
    Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);
    Object* Instantiate(const Template& source, Object* parent = nullptr);

    // Instantiates every top-level object of a scene template at the scene root; false when
    // the template is missing.
    bool LoadScene(std::string_view templatePath);

    void Step(double realDelta);
    void StepFrames(int frames, double delta);
    // Steps until the scaled time has advanced by at least `seconds`.
    void StepSeconds(double seconds, double delta);

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    static void ReportOnce(bool& reported, std::string_view message);

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    template <class F> void ForEachSystem(F&& call);

    Clock clock;
    Resources resources;
    std::unique_ptr<Scene> scene;
    std::vector<SystemEntry> systems;
    bool quitRequested = false;
};

} // namespace engine
