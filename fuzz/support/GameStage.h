#pragma once

#include "engine/core/Ref.h"
#include "engine/host/GameHost.h"
#include "engine/script/SceneDriver.h"
#include "fuzz/support/ScratchFolder.h"

#include <memory>
#include <vector>

namespace fuzz {

// The real game, headless, over the build's resources and a data folder of its own, played past
// the terms gate into the lobby as a returning player, for the harnesses that hand it outside
// input. One stage serves a whole run: opening the game for each input would be far too slow.
class GameStage final {
public:
    GameStage();

    engine::Engine& Engine() { return host->GetEngine(); }
    engine::SceneDriver& Player() { return *driver; }
    // "Canvas/UIRoot", where screens open.
    engine::Object& UIRoot();
    void Frames(int count);
    // The game closed and opened afresh on an empty data folder, as after a quit.
    void Reopen();
    // Destroys every screen opened under the UI root since the stage reached the lobby, and lets
    // a frame pass when there was one, so one input's screens do not pile up under the next.
    void CloseNewScreens();

private:
    void Open();

    ScratchFolder data;
    std::unique_ptr<engine::GameHost> host;
    std::unique_ptr<engine::SceneDriver> driver;
    std::vector<engine::Ref<engine::Object>> lobbyScreens;
};

} // namespace fuzz
