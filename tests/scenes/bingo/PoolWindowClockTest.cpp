// The bonus pool's 24-hour window, shown by the round's heads-up display, against clocks the
// player moves: its diamonds are kept for 24 hours of real time from the first one, no longer
// for a zone switched west, and no shorter for a clock set forward while the game runs.
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "app/data/TickText.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace bingo_scenes;
using namespace std::chrono_literals;
using BingoTime::PlayerDataMannager;
using Ticks = TimeHelper::Ticks;

// A speed round under way, its display showing the level's pool; a new window may be opened
// first, with two diamonds, as marked diamond cells store them.
std::unique_ptr<SpeedBingoPlayer> PlayARound(const std::filesystem::path& data, bool openAWindow) {
    auto bingo = std::make_unique<SpeedBingoPlayer>(data);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo->OpenBetScreen();
    if (openAWindow) {
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(TickText::Format(TickText::Now()));
        PlayerDataMannager::playerGameDiamonCount(2);
    }
    bingo->ChooseCards(1);
    bingo->StartRound();
    return bingo;
}

TEST(PoolWindow, AMovedClockNeitherStretchesNorShortensTheWindow) {
    const struct {
        const char* name;
        bool restart;
        std::chrono::hours zone;
        Ticks setBy;
        Ticks pass;
        bool open;
    } cases[] = {
        {"a zone switched west across a restart, 24 h on", true, 0h, 0h, 24h + 1s, false},
        {"a zone switched west across a restart, 23 h on", true, 0h, 0h, 23h, true},
        {"a clock set back while playing, 24 h on", false, 14h, -5h, 24h + 1s, false},
        {"a clock set forward while playing, 1 h on", false, 14h, 23h, 1h, true},
        {"a clock set back while closed is taken as it reads, 24 h on", true, 14h, -5h, 24h + 1s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        ScopedWallClock clock{*TimeHelper::Parse("2026-03-14T09:00:00"), 14h};
        auto bingo = PlayARound(data.path, true);
        if (c.restart) {
            bingo.reset();
        }
        clock.SwitchZone(c.zone);
        clock.SetWallClockBy(c.setBy);
        clock.Advance(c.pass);
        if (c.restart) {
            bingo = PlayARound(data.path, false);
        }
        bingo->player().Wait(1.1);
        EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), c.open ? 2 : 0)
            << (c.open ? "the window still holds its diamonds" : "the window has closed");
        const std::string shown =
            bingo->player().TextAt(std::string(hud) + "/BunsPooL/TimeText").value_or("?");
        EXPECT_EQ(shown == "00:00:00", !c.open) << shown;
    }
}

} // namespace
