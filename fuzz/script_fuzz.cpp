// A script as the program reads one (--script): parsed, and when it is short and writes no
// file, played on the real game in its lobby, its clicks and drags going through the event
// system to whatever screen they reach.
#include "engine/host/Engine.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/GameStage.h"

#include <algorithm>

namespace {

// Beyond these an input would only spend time: every frame of the game costs a millisecond.
constexpr double maxWaitSeconds = 1;
constexpr std::size_t maxSteps = 32;

bool IsPlayable(const std::vector<engine::ScriptStep>& steps) {
    using Command = engine::ScriptStep::Command;
    double waits = 0;
    for (const engine::ScriptStep& step : steps) {
        // A screenshot or a dump would write wherever the input names.
        if (step.command == Command::Screenshot || step.command == Command::Dump) {
            return false;
        }
        if (step.command == Command::Wait) {
            waits += step.seconds;
        }
    }
    return steps.size() <= maxSteps && waits <= maxWaitSeconds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::GameStage stage;
    const std::string_view script = fuzz::AsText(data, size);
    const engine::ScriptParser::Result parsed = engine::ScriptParser::Parse(script);
    fuzz::Require(!parsed.error || parsed.steps.empty(), "a script with a bad line gives no steps");
    if (parsed.error || !IsPlayable(parsed.steps)) {
        return 0;
    }
    engine::ScriptRunner runner(stage.Engine());
    runner.Run(script, "input");
    stage.CloseNewScreens();
    // The quit dialog can be reached by clicks; a game that quit is opened afresh.
    if (stage.Engine().QuitRequested()) {
        stage.Reopen();
    }
    return 0;
}
