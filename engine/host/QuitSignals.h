#pragma once

#include "engine/host/EngineSystem.h"

namespace engine {

class Engine;

// SIGTERM and SIGINT as a request to end the game: the handler only notes the signal, and the
// game ends at its next frame, with its store committed, as when the window is closed.
class QuitSignals final {
public:
    // Takes over both signals for the rest of the process.
    static void Install();
    // The signal received since Install (or Clear), 0 when none.
    static int Received();
    static void Clear();
    static const char* Name(int signal);
};

// Turns a received signal into the engine's quit, with a log line, at the input phase of a frame.
class QuitSignalWatch final : public EngineSystem {
public:
    explicit QuitSignalWatch(Engine& engine) : engine(engine) {}

    void OnInput() override;

private:
    Engine& engine;
};

} // namespace engine
