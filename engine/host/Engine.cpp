/*
 * Runs the engine: owns the scene and systems, builds objects from templates and advances
 * everything frame by frame. One instance at a time is reachable through Current, and its clock is
 * published through Time for the same span. Step fixes the order of a frame, and StepFrames and
 * StepSeconds only repeat it until their limit or a quit request.
 */
#include "engine/host/Engine.h"

#include "engine/json/Json.h"
#include "engine/resources/TemplateBuilder.h"

#include <spdlog/spdlog.h>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

Engine* current = nullptr;

// A frame that falls far behind makes up at most this many fixed steps.
constexpr int maxFixedStepsPerFrame = 8;

} // namespace

Engine::Engine(ResourceIndex index) : resources(std::move(index)), scene(std::make_unique<Scene>(clock)) {
    if (current != nullptr) {
        // Throwing here leaves the running engine registered, since the destructor of an object
        // whose constructor threw does not run.
        throw std::logic_error("only one engine may run at a time");
    }
    current = this;
    Time::SetCurrent(&clock);
}

Engine::~Engine() {
    scene.reset(); // runs the disabling and destruction callbacks while systems still exist
    // Shuts down in reverse order of the list, and every system is still allocated until the last
    // OnShutdown returns.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        it->system->OnShutdown();
    }
    systems.clear();
    Time::SetCurrent(nullptr);
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::ReportOnce(bool& reported, std::string_view message) {
    // The exchange sets the caller's flag and yields its old value, so only the first call with a
    // given flag logs.
    if (!std::exchange(reported, true)) {
        spdlog::error("{}", message);
    }
}

template <class F> void Engine::ForEachSystem(F&& call) {
    for (auto& entry : systems) {
        call(*entry.system);
    }
}

Object* Engine::Instantiate(std::string_view templatePath, Object* parent) {
    const auto source = resources.Load<Template>(templatePath);
    if (!source) {
        return nullptr;
    }
    return Instantiate(*source, parent);
}

Object* Engine::Instantiate(const Template& source, Object* parent) {
    TemplateBuilder builder(resources, ComponentRegistry::Global());
    return builder.Instantiate(source, parent != nullptr ? *parent : scene->Root());
}

bool Engine::LoadScene(std::string_view templatePath) {
    const auto source = resources.Load<Template>(templatePath);
    if (!source) {
        return false;
    }
    if (!source->root.contains("children") || !source->root["children"].is_array()) {
        spdlog::error("Scene template {} has no top-level objects", source->path);
        return false;
    }
    // Each child becomes a template of its own below the scene root, and the file's top node
    // creates no object. Objects already in the scene stay, and an empty array counts as success.
    for (const auto& node : source->root["children"]) {
        Instantiate(*Template::FromJson(node, source->path));
    }
    return true;
}

void Engine::Step(double realDelta) {
    clock.BeginFrame(realDelta);
    ForEachSystem([](EngineSystem& s) { s.OnInput(); });
    ForEachSystem([](EngineSystem& s) { s.OnEvents(); });
    scene->RunStarts();
    // The clock decides how many fixed steps this frame owes, possibly several, and all of them
    // run before the single update.
    scene->RunFixedUpdates(clock.TakeFixedSteps(maxFixedStepsPerFrame));
    scene->RunUpdates();
    scene->RunRoutines();
    ForEachSystem([](EngineSystem& s) { s.OnAnimate(); });
    // Destruction waits until updates, routines and animation are done, so objects destroyed
    // during those are gone before the end-of-frame and draw phases.
    scene->RunDestructions();
    ForEachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });
    ForEachSystem([](EngineSystem& s) { s.OnDraw(); });
}

void Engine::StepFrames(int frames, double delta) {
    for (int i = 0; i < frames && !quitRequested; ++i) {
        Step(delta);
    }
}

void Engine::StepSeconds(double seconds, double delta) {
    if (delta <= 0) {
        return;
    }
    // The target is in scaled time, so a slower time scale takes more frames. For 2 seconds, the
    // real-time bound below ends the wait after 2000 unscaled seconds.
    const double end = clock.Time() + seconds;
    // A time scale of zero would never get there; real time bounds the wait in that case.
    const double realEnd = clock.UnscaledTime() + seconds * 1000;
    while (clock.Time() + timeTolerance < end && clock.UnscaledTime() < realEnd && !quitRequested) {
        Step(delta);
    }
}

} // namespace engine
