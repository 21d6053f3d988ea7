#pragma once

#include "app/data/PlayerGlobalData.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"
#include "poker/legacy/views/PukerCtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One of the older poker screens' developer scenes, headless, in a fresh data folder.
class LegacySession : public ::testing::Test {
public:
    static constexpr const char* screen = "Canvas/UIRoot/SingleHand";

protected:
    explicit LegacySession(std::string_view scene = "Scenes/Legacy/SingleHand")
        : game(data.path, ORVANTA_RESOURCE_DIR, engine::testing::GameSession::Player::Returning, false,
               scene) {
        // Every test deals the same cards: a big win's popup would otherwise stretch some rounds.
        engine::Random::Default().Seed(1);
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
        player().Wait(0.5);
    }

    engine::SceneDriver& player() { return game.player(); }
    VideoPukerGameMainUICtrl& Screen() { return *VideoPukerGameMainUICtrl::instance; }
    PukerListCtrl& MainRow() { return *Screen().lineCtrls.front(); }

    std::string Path(const std::string& relative) const { return std::string(screen) + "/" + relative; }
    std::string Text(const std::string& relative) {
        return player().TextAt(Path(relative)).value_or("<none>");
    }
    void Click(const std::string& relative) { EXPECT_TRUE(player().Click(Path(relative)).ok) << relative; }
    // Taps a card of the main row through the event system, at its place on screen.
    void TapCard(int position) {
        engine::Object& card = MainRow().Item(position)->Owner();
        EXPECT_TRUE(player().Click(card.Path()).ok) << position;
    }
    bool Held(int position) { return MainRow().Item(position)->selected(); }
    // The row the level's rules give the main row's cards now.
    int RowOfMainHand() { return Screen().Rules()->GetRewardTimes(MainRow().GetPukerNumbers()); }

    engine::testing::TempFolder data;
    engine::testing::GameSession game;
};
