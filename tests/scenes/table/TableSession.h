#pragma once

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/PayoutController.h"
#include "poker/table/GamePanel.h"
#include "poker/table/MultiPokerListController.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/UIPoker.h"
#include "poker/table/round/GameManager.h"
#include "support/GameSession.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The real game, headless, as a returning player (terms accepted, every tutorial done), with
// the table opened the way the lobby opens it: the room's paytable set in play, then the screen.
class TableSession : public ::testing::Test {
public:
    using CardPtr = std::shared_ptr<const Card>;
    static constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";

    static bool SameCard(const CardPtr& a, const CardPtr& b) {
        return a && b && a->suit == b->suit && a->value == b->value;
    }

protected:
    // A renderer of the test's sees the frames; none runs headless.
    explicit TableSession(std::unique_ptr<engine::Renderer> renderer = nullptr)
        : game(data.path, ORVANTA_RESOURCE_DIR, engine::testing::GameSession::Player::Returning, false,
               "Scenes/Main", std::move(renderer)) {
        PrefsKeys::isAcceptPrivateKey.Set(true);
        player().Wait(3.2); // start-up: the loading screen closes
    }

    engine::SceneDriver& player() { return game.player(); }

    // Stored choices first, as a player who played before would have them.
    void Settings(int handIndex, int speed = 4, int coins = 1, int denominationIndex = 1) {
        PlayerGlobalData::UsedHandCountIndex(handIndex);
        PrefsKeys::LastSpeedValueKey.Set(speed);
        PrefsKeys::totalBetMultiKey.Set(coins);
        room = room == 0 ? 1 : room;
        PrefsKeys::betIndexKey.Set(Paytable()->modeName, denominationIndex);
    }

    std::shared_ptr<PayoutConfig> Paytable() const {
        return PayoutController::instance().GetPayoutConfig(
            GameDefine::Grid[static_cast<std::size_t>(room - 1)]);
    }

    void OpenRoom(int level) {
        room = level;
        PlayerGlobalData::PayoutConfigMode = Paytable();
        PlayerGlobalData::VP_RoomIndex = level;
        PlayerGlobalData::currentRoomIsVip = GameDefine::CheckLevelVip(level);
        PrefsKeys::LastSelectLevelKey.Set(level - 1);
        UIManager::instance().OpenUI(UIType::GameMultiVPPanel);
        player().Wait(0.6);
    }

    GamePanel& Panel() { return *GamePanel::instance; }
    MultiPokerListController& Rows() { return *MultiPokerListController::instance; }
    PokerListCtrl& MainRow() { return *Rows().pokerList_MainCtrl; }

    std::string Path(const std::string& relative) const { return std::string(table) + "/" + relative; }
    std::string Text(const std::string& relative) {
        return player().TextAt(Path(relative)).value_or("<none>");
    }
    std::string MainCard(int position) const {
        return Path("PokerLists/PokerLists " + std::to_string(hands) + " Mode/PokerList Mode/Poker" +
                    std::to_string(position));
    }
    void Click(const std::string& relative) { EXPECT_TRUE(player().Click(Path(relative)).ok) << relative; }

    // The first seed at which the main hand of a fresh deal of this paytable passes the test; the
    // generator is left seeded so that the next deal gives that hand.
    std::vector<CardPtr> SeedDeal(const std::function<bool(const std::vector<CardPtr>&)>& wanted) {
        const int tableHands = GameManager::HandCount; // the probe sets the shared count
        for (std::uint64_t seed = 1; seed < 200000; ++seed) {
            engine::Random::Default().Seed(seed);
            GameManager probe;
            probe.InitGameManager(Paytable(), 1);
            GameManager::HandCount = tableHands;
            probe.ReserTotalDeck();
            std::vector<CardPtr> hand;
            for (int slot = 0; slot < 5; ++slot) {
                hand.push_back(probe.GetCardData(0, slot));
            }
            if (wanted(hand)) {
                engine::Random::Default().Seed(seed);
                return hand;
            }
        }
        ADD_FAILURE() << "no seed deals the wanted hand";
        return {};
    }

    std::string CategoryOf(const std::vector<CardPtr>& hand) const {
        HandDetector::instance().SetPayoutConfig(Paytable());
        return HandDetector::instance().GetHandPokerUnion(hand)->GetName();
    }
    bool Wins(const std::vector<CardPtr>& hand) const { return CategoryOf(hand) != PokerUnion::NONE; }
    // A deal that wins nothing, so no card is held for the player.
    std::function<bool(const std::vector<CardPtr>&)> Losing() const {
        return [this](const std::vector<CardPtr>& hand) { return !Wins(hand); };
    }
    // The pay of a hand in cents for the coins bet, computed apart from the table.
    std::int64_t PayOf(const std::vector<CardPtr>& hand, int coins, std::int64_t centsPerCoin) const {
        HandDetector::instance().SetPayoutConfig(Paytable());
        return Paytable()->GetCentsFromPM(*HandDetector::instance().GetHandPokerUnion(hand), coins,
                                          centsPerCoin);
    }

    // Steps a frame at a time until the deal/draw button reads `label`; the seconds it took.
    double SecondsUntilLabel(const std::string& label, double limit = 20) {
        const double start = engine::Time::Now();
        while (Text("Bottom/DealDraw/Text") != label && engine::Time::Now() - start < limit) {
            player().Frames(1);
        }
        return engine::Time::Now() - start;
    }

    engine::testing::TempFolder data;
    engine::testing::GameSession game;
    int room = 1;
    int hands = 5;
};
