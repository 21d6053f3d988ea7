// A template as the game reads one: loaded from its file and opened under the UI root of the
// real game in its lobby, with every component type the game registers, played for a frame (its
// first-frame and per-frame steps) and closed.
#include "engine/host/Engine.h"
#include "engine/resources/Template.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/GameStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::GameStage stage;
    static const fuzz::ScratchFolder scratch;
    scratch.Write("Input.prefab", fuzz::AsText(data, size));
    const auto source = engine::Template::LoadFromFile(scratch / "Input.prefab", "Fuzz/Input");
    if (!source) {
        return 0;
    }
    stage.Engine().Instantiate(*source, &stage.UIRoot());
    stage.Frames(1);
    stage.CloseNewScreens();
    return 0;
}
