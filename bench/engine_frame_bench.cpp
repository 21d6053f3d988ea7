// One frame of the engine over many objects with per-frame components.
#include "engine/host/Engine.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner final : engine::Component {
    float angle = 0;
    void Update() override {
        angle += 1;
        Owner().SetLocalRotation(angle);
    }
};

void FrameOverObjects(benchmark::State& state) {
    engine::Engine engine{engine::ResourceIndex{}};
    auto& scene = engine.GetScene();
    const auto count = static_cast<int>(state.range(0));
    // Ten screens of objects, as a deep UI tree would have.
    for (int screen = 0; screen < 10; ++screen) {
        engine::Object* parent = scene.CreateObject("Screen");
        for (int i = 0; i < count / 10; ++i) {
            scene.CreateObject("Item", parent)->AddComponent<Spinner>();
        }
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOverObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Listener final : engine::Component {
    int changes = 0;
    void OnEnable() override { ++changes; }
    void OnDisable() override { ++changes; }
};

// Switching a parent of many siblings off and on: two walks over its children.
void ToggleWideParent(benchmark::State& state) {
    engine::Engine engine{engine::ResourceIndex{}};
    auto& scene = engine.GetScene();
    engine::Object* parent = scene.CreateObject("List");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        scene.CreateObject("Row", parent)->AddComponent<Listener>();
    }
    for (auto _ : state) {
        parent->SetActive(false);
        parent->SetActive(true);
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(ToggleWideParent)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);

// Many objects at the top of the scene cleared in one frame, as leaving a crowded screen does.
void ClearManyTopObjects(benchmark::State& state) {
    engine::Engine engine{engine::ResourceIndex{}};
    auto& scene = engine.GetScene();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            scene.CreateObject("Row")->AddComponent<Listener>();
        }
        state.ResumeTiming();
        scene.Clear();
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ClearManyTopObjects)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
