/*
 * Drives the running game through its own interface, so that a test can reach a video bingo round
 * and inspect it. Construction seeds the random generator and accepts the terms; OpenBetScreen,
 * ChooseCards and StartRound then follow in that order, each clicking on what the step before
 * opened. Clicks find objects by path, while the static readers look straight into the live
 * round's controllers. Waiting goes frame by frame through WaitUntil, which also clears the tip
 * that would hold the round paused.
 */
#pragma once

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "app/screens/GameTypeMannager.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "bingo/video/VdioBingoReadingUICtrl.h"
#include "bingo/video/VdioBingoToolsUICtrl.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace video_scenes {

using engine::testing::GameSession;
using engine::testing::TempFolder;

inline constexpr const char* betScreen = "Canvas/UIRoot/BingoYaZhuUI";
inline constexpr const char* roundScreen = "Canvas/UIRoot/VdioBingoGame";
inline constexpr const char* hud = "Canvas/UIRoot/VdioBingoGame/ToolUI";
// Both this and the hud sit beneath the round screen, so IsOpen reports nothing under them as open
// while that screen is inactive.
inline constexpr const char* overlay = "Canvas/UIRoot/VdioBingoGame/ReadingUI";
inline constexpr const char* settings = "Canvas/UIRoot/VdioBingoSetUI";
inline constexpr const char* summary = "Canvas/UIRoot/BingoTimeSummary";
inline constexpr const char* lobby = "Canvas/UIRoot/VideoPokerTypeSelect";

// Records a failure without ending the test, so the steps after a missed click still run and may
// fail in turn.
inline void ExpectPasses(const engine::StepResult& step) {
    EXPECT_TRUE(step.ok) << step.message;
}

inline std::string At(const char* root, const std::string& path) {
    return std::string(root) + "/" + path;
}

// Card numbers start at 1 and index is a cell's cellIndex: CellPath(1, 12) ends in
// "Card1/Grid/GirdItem12".
inline std::string CellPath(int panalId, int index) {
    return At(roundScreen, "GameContent/CardView/CardCotant/Card" + std::to_string(panalId) +
                               "/Grid/GirdItem" + std::to_string(index));
}

// Plays video bingo in the real game, headless: past the terms gate, into the bet screen the way
// the lobby's Video Bingo button opens it, and through a round.
class VideoBingoPlayer {
public:
    explicit VideoBingoPlayer(const std::filesystem::path& dataFolder,
                              const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR,
                              GameSession::Player who = GameSession::Player::Returning,
                              const std::function<void()>& beforeTerms = {})
        : game(dataFolder, resources, who) {
        // Seeding comes before the hook and the first frames, so whatever they draw from the
        // default generator repeats from run to run.
        engine::Random::Default().Seed(1);
        if (beforeTerms) {
            // The session already exists here, so the hook can change its state before the terms
            // are accepted.
            beforeTerms();
        }
        player().Wait(0.1);
        player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept");
        player().Wait(3);
    }

    GameSession& session() { return game; }
    engine::SceneDriver& player() { return game.player(); }

    void OpenBetScreen() {
        ExpectPasses(player().Click(At(lobby, "Bottom/VideoBingo")));
        player().Wait(1.2);
        EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoBingo);
    }

    void ChooseCards(int count) {
        // The count becomes part of the button's name, 4 giving "Card4", so it must be one the bet
        // screen offers.
        ExpectPasses(
            player().Click(At(betScreen, "YaZhuTip/UseCarList/ItemList/Card" + std::to_string(count))));
        player().Frames(2);
    }

    // Start on the bet screen, the rules box of a first round answered, and the count-in over.
    void StartRound() {
        ExpectPasses(player().Click(At(betScreen, "BuyButton/PlayBinoNow")));
        player().Wait(3);
        // The box is answered only when it is open, so the same call also serves rounds that start
        // without it.
        if (IsOpen("Canvas/UIRoot/MessageBoxBingoTip")) {
            ExpectPasses(player().Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok"));
        }
        WaitUntil([] { return BingoTime::PlayerDataMannager::gameState == BingoTime::GameState::PlayIng; },
                  10);
    }

    void PlayRound(int cards) {
        OpenBetScreen();
        ChooseCards(cards);
        StartRound();
    }

    static BingoTime::VdioBingoGameUICtrl* Round() {
        // The cast gives null both when no controller is live and when the live one belongs to
        // another kind of bingo.
        return dynamic_cast<BingoTime::VdioBingoGameUICtrl*>(BingoTime::BingoGameUiCtrl::instance.Get());
    }
    static BingoTime::VdioBingoToolsUICtrl* Hud() {
        return dynamic_cast<BingoTime::VdioBingoToolsUICtrl*>(BingoTime::BingoToolUiCtrl::instance.Get());
    }
    static BingoTime::VdioBingoReadingUICtrl* Overlay() {
        return dynamic_cast<BingoTime::VdioBingoReadingUICtrl*>(
            BingoTime::BingoTimeReadingUICtrl::instance.Get());
    }
    static BingoTime::BingoTimeGamePanelCtrl* Card(int panalId) {
        auto* live = Round();
        // Ids run from 1 to the number of panels: with two panels, 2 reads m_Panels[1], while 0
        // and 3 give null.
        if (live == nullptr || panalId < 1 || panalId > static_cast<int>(live->m_Panels.size())) {
            return nullptr;
        }
        return live->m_Panels[static_cast<std::size_t>(panalId - 1)].Get();
    }
    static std::size_t Called() { return Round() != nullptr ? Round()->caller().ShowedNumbers().size() : 0; }

    // The index of an undaubed cell of the card showing a number that passes `test`.
    static std::optional<int> CellWhere(int panalId, const std::function<bool(int)>& test) {
        auto* card = Card(panalId);
        if (card == nullptr || card->gird() == nullptr) {
            return std::nullopt;
        }
        for (const auto& cell : card->gird()->allNewGirdNodes()) {
            if (!cell.IsSelected() && test(cell.number)) {
                // Returns the cell's own index, not its position in the loop, since Tap and
                // IsDaubed address cells by it.
                return cell.cellIndex;
            }
        }
        return std::nullopt;
    }
    static bool IsDaubed(int panalId, int index) {
        auto* card = Card(panalId);
        // False also covers a missing round or card, so it proves an undaubed cell only while the
        // card exists. The index must belong to a node of the grid.
        return card != nullptr && card->gird() != nullptr && card->gird()->Node(index)->IsSelected();
    }

    void Tap(int panalId, int index) {
        ExpectPasses(player().Click(CellPath(panalId, index)));
        player().Frames(1);
    }

    // Steps frames until the condition holds, closing the bonus-pool tip as a player would.
    void WaitUntil(const std::function<bool()>& condition, double seconds) {
        // The limit counts only the frames stepped here; the 0.4 s spent closing a tip is not
        // charged to it.
        for (double waited = 0; waited < seconds && !condition(); waited += engine::SceneDriver::frameTime) {
            DismissPoolTip();
            player().Frames(1);
        }
        // The condition is evaluated once more here, so it must give the same answer when asked
        // again after success.
        EXPECT_TRUE(condition()) << "still waiting after " << seconds << " s";
    }

    // Waits until the call list has run out and the last ball has been shown.
    void WaitForRunOut() {
        WaitUntil([] { return Round() != nullptr && Round()->caller().IsUsedUp(); }, 200);
        // The pause goes through WaitUntil instead of a plain Wait so that a tip opening late is
        // still closed; the 3 s limit leaves room above the 2.1 s needed.
        const double shown = engine::Time::Now() + 2.1;
        WaitUntil([shown] { return engine::Time::Now() >= shown; }, 3);
    }

    void DismissPoolTip() {
        if (IsOpen(At(overlay, "BounsPoolTip/Content/StartNow")) && !dismissing) {
            // Set while the click and its wait run, so a nested call returns without clicking
            // again.
            dismissing = true;
            ExpectPasses(player().Click(At(overlay, "BounsPoolTip/Content/StartNow")));
            player().Wait(0.4);
            dismissing = false;
        }
    }

    bool IsOpen(const std::string& path) {
        const engine::Object* object = player().Find(path);
        // A missing object and one under an inactive parent both read as closed.
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Only these power-ups in stock, `count` each.
    static void SetStocks(std::initializer_list<BingoTime::ItemType> types, int count) {
        engine::Json::Value table = engine::Json::Value::object();
        for (BingoTime::ItemType type : BingoTime::PlayerDataMannager::videoBingoPowerups) {
            const bool stocked = std::find(types.begin(), types.end(), type) != types.end();
            // Every video bingo power-up gets an entry, so an empty list stores 0 for all of them,
            // and a type outside that set is ignored.
            table[BingoTime::PlayerDataMannager::ToolsTypeToKey(type)] = stocked ? count : 0;
        }
        PrefsKeys::PlayerGameToolsDataKey.Set(table);
    }

private:
    GameSession game;
    bool dismissing = false;
};

} // namespace video_scenes
