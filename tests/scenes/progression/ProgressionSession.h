/*
 * Shares the helpers of the progression tests: Shoot saves a picture and fails the test if it
 * can't, and TextOf reads a label by its path.
 */
#pragma once

#include "engine/backend/Screenshot.h"
#include "lobby/VideoTopBarCtr.h"
#include "scenes/LobbySession.h"

#include <filesystem>
#include <string>

namespace progressiontest {

using namespace lobbytest;

inline const std::filesystem::path checks =
    std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

// A picture of the game as it stands at 1334 x 750, kept in <build>/render-checks.
inline void Shoot(engine::Engine& engine, const std::string& name) {
    std::filesystem::create_directories(checks);
    EXPECT_TRUE(engine::SaveScreenshot(engine, checks / (name + ".png")));
}

inline void Shoot(LobbySession& game, const std::string& name) {
    Shoot(game.engine(), name);
}

// A missing label gives a marker, not an empty string, so a test that expects empty text fails.
inline std::string TextOf(LobbySession& game, const std::string& path) {
    return game.player().TextAt(path).value_or("<missing>");
}

} // namespace progressiontest
