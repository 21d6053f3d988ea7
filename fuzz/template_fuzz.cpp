// A template as the engine reads one from disk: loaded from its file, built under a canvas with
// the engine's own component types (templates it nests come from the game's resources), played
// for two frames and destroyed.
#include "engine/host/Engine.h"
#include "engine/host/EngineComponents.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/ScratchFolder.h"

namespace {

struct Stage {
    Stage() : engine(Index()) {
        engine::RegisterEngineComponents();
        canvas = engine.GetScene().CreateObject("Canvas");
        canvas->EnsureRect().sizeDelta = {1334, 750};
    }

    static engine::ResourceIndex Index() {
        fuzz::QuietLog();
        engine::ResourceIndex index;
        index.AddRoot(ORVANTA_RESOURCE_DIR);
        return index;
    }

    fuzz::ScratchFolder scratch;
    engine::Engine engine;
    engine::Object* canvas = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    constexpr double frame = 1.0 / 60.0;
    stage.scratch.Write("Input.prefab", fuzz::AsText(data, size));
    const auto source = engine::Template::LoadFromFile(stage.scratch / "Input.prefab", "Fuzz/Input");
    if (!source) {
        return 0;
    }
    stage.engine.Instantiate(*source, stage.canvas);
    stage.engine.Step(frame);
    stage.engine.Step(frame);
    // Whatever the template made under the canvas goes, so the next input starts alike.
    for (std::size_t i = 0; i < stage.canvas->ChildCount(); ++i) {
        stage.engine.GetScene().Destroy(stage.canvas->Child(i));
    }
    stage.engine.Step(frame);
    return 0;
}
