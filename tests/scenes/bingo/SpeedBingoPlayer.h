#pragma once

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bingo_scenes {

using engine::testing::GameSession;
using engine::testing::TempFolder;

inline constexpr const char* betScreen = "Canvas/UIRoot/BingoYaZhuUI";
inline constexpr const char* roundScreen = "Canvas/UIRoot/BingoGame";
inline constexpr const char* summaryScreen = "Canvas/UIRoot/BingoTimeSummary";
inline constexpr const char* overlay = "Canvas/UIRoot/BingoGame/ReadingUI";
inline constexpr const char* hud = "Canvas/UIRoot/BingoGame/ToolUI";
inline constexpr const char* cards = "Canvas/UIRoot/BingoGame/GameContent/CardView/CardCotant";

inline void ExpectPasses(const engine::StepResult& step) {
    EXPECT_TRUE(step.ok) << step.message;
}

inline std::string CardPath(int panalId) {
    return std::string(cards) + "/Card" + std::to_string(panalId);
}

inline std::string CellPath(int panalId, int index) {
    return CardPath(panalId) + "/Grid/GirdItem" + std::to_string(index);
}

// Plays speed bingo in the real game, headless, from a fresh data folder: past the terms gate,
// into the bet screen the way the lobby's bottom bar opens it, and through rounds.
class SpeedBingoPlayer {
public:
    explicit SpeedBingoPlayer(const std::filesystem::path& dataFolder,
                              GameSession::Player who = GameSession::Player::Returning,
                              const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR)
        : game(dataFolder, resources, who) {
        // Every test plays the same draws; a test may seed again for draws of its own.
        engine::Random::Default().Seed(1);
        player().Wait(0.1);
        player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept");
        player().Wait(3);
    }

    GameSession& session() { return game; }
    engine::SceneDriver& player() { return game.player(); }

    // The lobby's Speed Bingo button: the family and level of speed bingo, then the bet screen.
    void OpenBetScreen() {
        if (IsOpen(betScreen)) {
            return; // a round's Continue comes back to it
        }
        ExpectPasses(player().Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/SpecialBingo"));
        player().Wait(1.2);
        EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::SpecialBingo);
        EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 2);
    }

    // Chooses the card count on the bet screen (1, 2, 4 or 6).
    void ChooseCards(int count) {
        ExpectPasses(player().Click(std::string(betScreen) + "/YaZhuTip/UseCarList/ItemList/Card" +
                                    std::to_string(count)));
        player().Frames(2);
    }

    void PressStart() { ExpectPasses(player().Click(std::string(betScreen) + "/BuyButton/PlayBinoNow")); }

    // Presses Start and waits for the count-in to end (dismissing the rules box of a first round).
    void StartRound() {
        PressStart();
        player().Wait(3);
        if (player().Find("Canvas/UIRoot/MessageBoxBingoTip") != nullptr &&
            player().Find("Canvas/UIRoot/MessageBoxBingoTip")->ActiveInHierarchy()) {
            ExpectPasses(player().Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok"));
        }
        WaitUntil([] { return BingoTime::PlayerDataMannager::gameState == BingoTime::GameState::PlayIng; },
                  10);
    }

    static BingoTime::BingoGameUiCtrl* Round() { return BingoTime::BingoGameUiCtrl::instance.Get(); }
    static BingoTime::BingoTimeGamePanelCtrl* Card(int panalId) {
        BingoTime::BingoGameUiCtrl* round = Round();
        if (round == nullptr || panalId < 1 || panalId > static_cast<int>(round->m_Panels.size())) {
            return nullptr;
        }
        return round->m_Panels[static_cast<std::size_t>(panalId - 1)].Get();
    }

    // The index of the cell showing `number` undaubed on a card; none when it has none.
    static std::optional<int> CellOf(int panalId, int number) {
        BingoTime::BingoTimeGamePanelCtrl* card = Card(panalId);
        if (card == nullptr || card->gird() == nullptr) {
            return std::nullopt;
        }
        for (const auto& cell : card->gird()->allNewGirdNodes()) {
            if (cell.number == number && !cell.IsSelected()) {
                return cell.cellIndex;
            }
        }
        return std::nullopt;
    }

    // Taps a cell the way a player does.
    void Tap(int panalId, int index) {
        ExpectPasses(player().Click(CellPath(panalId, index)));
        player().Frames(1);
    }

    // Daubs the called ball on every card of the page shown that holds it; false when none does.
    bool DaubCalledBall() {
        BingoTime::BingoGameUiCtrl* round = Round();
        if (round == nullptr) {
            return false;
        }
        const int ball = round->currentNumber;
        bool daubed = false;
        for (int id = 1; id <= static_cast<int>(round->m_Panels.size()); ++id) {
            if (!round->IsPanelOnShownPage(id)) {
                continue;
            }
            if (const auto cell = CellOf(id, ball)) {
                WaitWhileLocked(id);
                Tap(id, *cell);
                daubed = true;
            }
        }
        return daubed;
    }

    // Waits out a card's tap lock after a bingo effect.
    void WaitWhileLocked(int panalId) {
        WaitUntil(
            [panalId] {
                auto* card = Card(panalId);
                return card == nullptr || card->m_PanelCanOpretion;
            },
            3);
    }

    void WaitUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds && !condition(); waited += engine::SceneDriver::frameTime) {
            player().Frames(1);
        }
        EXPECT_TRUE(condition()) << "still waiting after " << seconds << " s";
    }

    // Only these types in stock, `count` each.
    static void SetStocks(std::initializer_list<BingoTime::ItemType> types, int count) {
        engine::Json::Value table = engine::Json::Value::object();
        for (BingoTime::ItemType type : BingoTime::PlayerDataMannager::speedBingoPowerups) {
            const bool stocked = std::find(types.begin(), types.end(), type) != types.end();
            table[BingoTime::PlayerDataMannager::ToolsTypeToKey(type)] = stocked ? count : 0;
        }
        PrefsKeys::PlayerGameToolsDataKey.Set(table);
    }

    // The next balls come from these numbers only (until they run out).
    static void Steer(std::vector<int> numbers) {
        if (BingoTime::BingoGameUiCtrl* round = Round()) {
            round->ballCaller().m_CanUseNumber = std::move(numbers);
        }
    }

    // The numbers of a card's cells, by index.
    static std::vector<int> NumbersAt(int panalId, std::initializer_list<int> cells) {
        std::vector<int> numbers;
        for (int index : cells) {
            numbers.push_back(Card(panalId)->panelNumber()[static_cast<std::size_t>(index)]);
        }
        return numbers;
    }

    // Daubs a card's open cells the way a power-up's automatic daub does, leaving `leave` of
    // them open (none of them showing the called ball).
    static void DaubByProgram(int panalId, int leave = 0) {
        BingoTime::BingoTimeGamePanelCtrl* card = Card(panalId);
        ASSERT_NE(card, nullptr);
        int kept = 0;
        for (BingoTime::BingoGirdNode* cell : card->GetAllUnSelectGridNodes()) {
            if (kept < leave && cell->number != Round()->currentNumber) {
                ++kept;
                continue;
            }
            card->AutoSelectNode(cell, false);
        }
        ASSERT_EQ(kept, leave);
    }

    // Closes the bonus-pool tip when it shows.
    void DismissPoolTip() {
        if (IsOpen("Canvas/UIRoot/BingoGame/ReadingUI/BounsPoolTip")) {
            ExpectPasses(player().Click("Canvas/UIRoot/BingoGame/ReadingUI/BounsPoolTip/Content/StartNow"));
            player().Wait(0.4);
        }
    }

    // Calls the next ball: daubs the one called on the page shown, else presses next ball.
    void PlayOneBall() {
        DismissPoolTip();
        if (!DaubCalledBall()) {
            ExpectPasses(player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
        }
        player().Wait(0.6);
        DismissPoolTip();
    }

    bool IsOpen(const char* path) {
        const engine::Object* screen = player().Find(path);
        return screen != nullptr && screen->ActiveInHierarchy();
    }

private:
    GameSession game;
};

} // namespace bingo_scenes
