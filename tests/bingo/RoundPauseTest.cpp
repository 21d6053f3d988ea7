#include "bingo/data/RoundPause.h"

#include <gtest/gtest.h>

#include <vector>

using namespace BingoTime;

namespace {

struct Step {
    bool hold;
    RoundPause::Holder who;
    GameState after;
};

struct PauseCase {
    const char* name;
    GameState start;
    std::vector<Step> steps;
};

constexpr auto Menu = RoundPause::Holder::Menu;
constexpr auto Tip = RoundPause::Holder::PoolTip;

// The menu and the bonus-pool tip each hold a round paused, in whatever order they come and go;
// a round that is not in play is never paused or resumed by them.
TEST(RoundPause, EachHolderKeepsTheRoundStoppedUntilTheLastLetsGo) {
    const std::vector<PauseCase> cases{
        {"menu closes first",
         GameState::PlayIng,
         {{true, Menu, GameState::Stop},
          {true, Tip, GameState::Stop},
          {false, Menu, GameState::Stop},
          {false, Tip, GameState::PlayIng}}},
        {"tip closes first",
         GameState::PlayIng,
         {{true, Tip, GameState::Stop},
          {true, Menu, GameState::Stop},
          {false, Tip, GameState::Stop},
          {false, Menu, GameState::PlayIng}}},
        {"one holder alone",
         GameState::PlayIng,
         {{true, Menu, GameState::Stop}, {false, Menu, GameState::PlayIng}}},
        {"a second close of the same holder",
         GameState::PlayIng,
         {{true, Menu, GameState::Stop},
          {true, Tip, GameState::Stop},
          {false, Menu, GameState::Stop},
          {false, Menu, GameState::Stop}}},
        {"the menu opened after the end",
         GameState::GameOver,
         {{true, Menu, GameState::GameOver}, {false, Menu, GameState::GameOver}}},
        {"the menu opened during the count-in",
         GameState::Init,
         {{true, Menu, GameState::Init}, {false, Menu, GameState::Init}}},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoundPause pause;
        GameState state = c.start;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (step.hold) {
                pause.Hold(step.who, state);
            } else {
                pause.Release(step.who, state);
            }
            EXPECT_EQ(state, step.after) << "step " << i;
        }
    }
}

// A round that ends while paused stays ended when its holders let go.
TEST(RoundPause, AnEndedRoundIsNotResumed) {
    RoundPause pause;
    GameState state = GameState::PlayIng;
    pause.Hold(Tip, state);
    state = GameState::GameOver;
    pause.Release(Tip, state);
    EXPECT_EQ(state, GameState::GameOver);
}

} // namespace
