#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Everything a run of the game needs around the engine: the data folder's preference store,
// the OS services and the systems of the frame loop, over the game's resources. The program
// and the scene tests build the game the same way through it.
class GameHost final {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path resourceDir;
        std::string productName;
        std::string version = "0.0.0";
        // Tests record links instead of opening them, and may listen to the sounds.
        OsServices::LinkMode links = OsServices::LinkMode::Launch;
        std::unique_ptr<AudioBackend> audio;
        // A window's renderer; none runs headless at the reference resolution.
        std::unique_ptr<Renderer> renderer;
    };

    enum class OpenStatus { Opened, Locked, Failed };
    struct OpenResult {
        OpenStatus status = OpenStatus::Failed;
        std::unique_ptr<GameHost> host;
    };

    // Opens the store of the data folder (which must exist) and builds the engine. Locked
    // when another copy of the game holds the folder.
    static OpenResult Open(Options options);

    Engine& GetEngine() { return *engine; }
    // Loads the scene template; false when it is missing.
    bool LoadScene(std::string_view path = "Scenes/Main");

private:
    explicit GameHost(std::unique_ptr<Engine> builtEngine) : engine(std::move(builtEngine)) {}

    std::unique_ptr<Engine> engine;
};

} // namespace engine
