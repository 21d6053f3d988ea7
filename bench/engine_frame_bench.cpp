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

} // namespace

BENCHMARK_MAIN();
