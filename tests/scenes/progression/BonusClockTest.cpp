// The two timed bonuses, the lobby's 600 cents and the bingo top bar's 6 gems, played in the real
// game against clocks the player moves: zones switched, the clock set back and forward, with the
// game left running and across restarts on one data folder.
#include "scenes/bingo/SpeedBingoPlayer.h"
#include "scenes/progression/ProgressionSession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/store/PreferenceStore.h"
#include "lobby/progression/SpecailBouns.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace progressiontest;
using namespace std::chrono_literals;

namespace {

using Ticks = TimeHelper::Ticks;

// One bonus as the player meets it: the game opened on a data folder at the screen that shows
// the bonus, its Collect button, its count-down and what it pays into.
class BonusScreen {
public:
    virtual ~BonusScreen() = default;
    virtual void Open(const std::filesystem::path& data) = 0;
    virtual void Close() = 0;
    virtual engine::SceneDriver& player() = 0;
    virtual std::string bonus() const = 0;
    // Presses Collect the way a player does, then again past the button, whose state may lag
    // the clock by up to a second.
    virtual void PressCollect() = 0;
    virtual std::int64_t Balance() const = 0;
    virtual std::int64_t reward() const = 0;
    // The key of its last collect.
    virtual std::string_view collectKey() const = 0;
};

class LobbyCredit final : public BonusScreen {
public:
    void Open(const std::filesystem::path& data) override {
        game.emplace(data);
        game->player().Wait(3.5);
        ExpectPasses(game->player().ExpectActive(lobbyPage, true));
    }
    void Close() override { game.reset(); }
    engine::SceneDriver& player() override { return game->player(); }
    std::string bonus() const override { return Lobby("SpecailBouns"); }
    void PressCollect() override {
        player().Click(bonus() + "/Collect");
        player().Find(bonus())->GetComponent<SpecailBouns>()->OnClickCollectSpecilBoundsButtonCollectCoin();
    }
    std::int64_t Balance() const override { return PlayerGlobalData::PlayerDollarCount(); }
    std::int64_t reward() const override { return PlayerGlobalData::rewardCoins; }
    std::string_view collectKey() const override { return PrefsKeys::PlayerLastGetCoinsRewardTime.name; }

private:
    std::optional<GameSession> game;
};

class BingoGems final : public BonusScreen {
public:
    void Open(const std::filesystem::path& data) override {
        game = std::make_unique<bingo_scenes::SpeedBingoPlayer>(data);
        game->OpenBetScreen();
    }
    void Close() override { game.reset(); }
    engine::SceneDriver& player() override { return game->player(); }
    std::string bonus() const override {
        return std::string(bingo_scenes::betScreen) + "/TopBar/SepcaialBouns";
    }
    void PressCollect() override {
        player().Click(bonus() + "/Collect");
        TopBarCtrl::instance->OnClickCollectSpecilBoundsButton();
    }
    std::int64_t Balance() const override { return PlayerGlobalData::PlayerDiamonCount(); }
    std::int64_t reward() const override { return PlayerGlobalData::rewardChips; }
    std::string_view collectKey() const override { return PrefsKeys::PlayerLastChipsRewardTime.name; }

private:
    std::unique_ptr<bingo_scenes::SpeedBingoPlayer> game;
};

// What the player does, one step at a time.
struct Step {
    enum class Kind { Collect, Pass, SetClock, Zone, Restart, CountDown } kind;
    Ticks by{};
    bool pays = false;
    const char* shows = "";
};

Step Pays() {
    return {Step::Kind::Collect, {}, true};
}
Step PaysNothing() {
    return {Step::Kind::Collect, {}, false};
}
Step Pass(Ticks by) {
    return {Step::Kind::Pass, by};
}
Step SetClockBy(Ticks by) {
    return {Step::Kind::SetClock, by};
}
Step Zone(std::chrono::hours offset) {
    return {Step::Kind::Zone, offset};
}
Step Restart() {
    return {Step::Kind::Restart};
}
Step Shows(const char* countDown) {
    return {Step::Kind::CountDown, {}, false, countDown};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

constexpr auto year = 24h * 365;

// Every case starts in the zone UTC+14 with the last collect 3 hours back, so the bonus is ready.
const Case cases[] = {
    {"a zone round trip across restarts pays nothing",
     {Pays(), Zone(0h), Restart(), PaysNothing(), Zone(14h), Restart(), PaysNothing()}},
    {"a zone switch while playing pays nothing",
     {Pays(), Zone(-12h), PaysNothing(), Zone(14h), PaysNothing()}},
    {"back then forward pays nothing until 2 h after the real collect",
     {Pays(), SetClockBy(-(2h + 10min)), PaysNothing(), SetClockBy(2h + 10min), PaysNothing(), Pass(2h),
      PaysNothing(), Pass(1s), Pays()}},
    {"back then forward across restarts pays nothing until 2 h after the real collect",
     {Pays(), SetClockBy(-(2h + 10min)), Restart(), PaysNothing(), SetClockBy(2h + 10min), Restart(),
      PaysNothing(), Pass(2h + 1s), Pays()}},
    {"an hour back waits an hour longer, and the count-down says so",
     {Pays(), SetClockBy(-1h), Restart(), Shows("03:00:00"), Pass(2h + 1s), PaysNothing(), Pass(1h), Pays()}},
    {"a year back waits", {Pays(), SetClockBy(-year), Restart(), Pass(2h + 1s), PaysNothing()}},
    {"a jump forward while playing pays nothing",
     {Pays(), SetClockBy(year), PaysNothing(), Pass(2h + 1s), Pays()}},
    {"a jump forward pays once",
     {Pays(), SetClockBy(year), Restart(), Pays(), PaysNothing(), Restart(), PaysNothing()}},
};

// A returning player, the terms accepted, the last collect stored 3 hours back as a store from
// before zones were kept holds it: local ticks without an offset.
void SeedPlayer(const std::filesystem::path& data, std::string_view key, TimeHelper::Moment now) {
    auto opened = engine::PreferenceStore::Open(data);
    ASSERT_NE(opened.store, nullptr);
    opened.store->SetInt(PrefsKeys::isAcceptPrivateKey.name, 1);
    opened.store->SetString(key, TickText::Format(TickText::FromMoment(now - 3h)));
}

std::unique_ptr<BonusScreen> ScreenOf(std::string_view bonus) {
    if (bonus == "LobbyCredit") {
        return std::make_unique<LobbyCredit>();
    }
    return std::make_unique<BingoGems>();
}

// Lets the bonus's once-a-second refresh see the clock.
void Refresh(BonusScreen& screen) {
    screen.player().Wait(1.1);
}

void Play(BonusScreen& screen, ScopedWallClock& clock, const std::filesystem::path& data,
          const std::vector<Step>& steps) {
    std::int64_t expected = screen.Balance();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (step.kind) {
        case Step::Kind::Collect:
            screen.PressCollect();
            expected += step.pays ? screen.reward() : 0;
            EXPECT_EQ(screen.Balance(), expected) << (step.pays ? "pays once" : "pays nothing");
            break;
        case Step::Kind::Pass:
            clock.Advance(step.by);
            Refresh(screen);
            break;
        case Step::Kind::SetClock:
            clock.SetWallClockBy(step.by);
            Refresh(screen);
            break;
        case Step::Kind::Zone:
            clock.SwitchZone(std::chrono::duration_cast<std::chrono::seconds>(step.by));
            Refresh(screen);
            break;
        case Step::Kind::Restart:
            screen.Close();
            screen.Open(data);
            break;
        case Step::Kind::CountDown:
            Refresh(screen);
            EXPECT_EQ(screen.player().TextAt(screen.bonus() + "/Time").value_or("<missing>"), step.shows);
            break;
        }
    }
}

class TimedBonus : public ::testing::TestWithParam<const char*> {};

TEST_P(TimedBonus, ZoneSwitchesAndClockSettingsPayNoExtraBonus) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        ScopedWallClock clock{*TimeHelper::Parse("2026-03-14T09:00:00"), 14h};
        const auto screen = ScreenOf(GetParam());
        SeedPlayer(data.path, screen->collectKey(), clock.now);
        screen->Open(data.path);
        Play(*screen, clock, data.path, c.steps);
        screen->Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Bonuses, TimedBonus, ::testing::Values("LobbyCredit", "BingoGems"));

} // namespace
