#pragma once

#include "app/data/PlayerGlobalData.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"
#include "poker/legacy/screens/MulitSpriteToolUICtrl.h"
#include "poker/legacy/views/PukerCtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The multi-strike developer scene, headless, in a fresh data folder, with the free ride's random
// value in the test's hands (no free ride unless a test asks for one).
class MultiStrikeSession : public ::testing::Test {
public:
    using Phase = VideoPukerGameMainUICtrl::RoundPhase;
    static constexpr const char* screen = "Canvas/UIRoot/MultiStrike";
    // Level 1, Jacks or Better: 20 cents a coin, one coin.
    static constexpr std::int64_t stake = 20;

protected:
    MultiStrikeSession() {
        MulitSpritePukerGameMianUICtrl::randomValue = [this] { return freeRideValue; };
    }
    ~MultiStrikeSession() override { MulitSpritePukerGameMianUICtrl::randomValue = nullptr; }

    void Open(const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR) {
        game = std::make_unique<engine::testing::GameSession>(data.path, resources,
                                                              engine::testing::GameSession::Player::Returning,
                                                              false, "Scenes/Legacy/MultiStrike");
        engine::Random::Default().Seed(1);
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
        player().Wait(0.5);
    }

    engine::SceneDriver& player() { return game->player(); }
    MulitSpritePukerGameMianUICtrl& Screen() {
        return *dynamic_cast<MulitSpritePukerGameMianUICtrl*>(VideoPukerGameMainUICtrl::instance.Get());
    }
    PukerListCtrl& Row(int level) { return *Screen().lineCtrls[static_cast<size_t>(level)]; }
    Phase NowPhase() { return Screen().Phase(); }
    std::int64_t Balance() { return PlayerGlobalData::PlayerDollarCount(); }

    std::string Path(const std::string& relative) const { return std::string(screen) + "/" + relative; }
    std::string Text(const std::string& relative) {
        return player().TextAt(Path(relative)).value_or("<none>");
    }
    bool Shown(const std::string& relative) {
        const engine::Object* object = player().Find(Path(relative));
        return object != nullptr && object->ActiveInHierarchy();
    }
    void Click(const std::string& relative) { EXPECT_TRUE(player().Click(Path(relative)).ok) << relative; }
    void Tap(int level, int position) {
        EXPECT_TRUE(player().Click(Row(level).Item(position)->Owner().Path()).ok) << level << "/" << position;
    }
    void HoldAll(int level) {
        for (int position = 0; position < 5; ++position) {
            Tap(level, position);
        }
    }
    // The text of the round's end tip, the first tip shown over the levels.
    std::string EndTip() {
        const engine::Object* tips = player().Find(Path("Tips/TipTemp"));
        const engine::Object* tip =
            tips != nullptr && tips->ChildCount() > 0 ? tips->Child(0)->Find("TipText") : nullptr;
        return tip != nullptr ? tip->GetComponent<engine::Text>()->text : "<none>";
    }
    // A level in play shows its cards white; the others are tinted grey.
    bool InPlay(int level) {
        return Row(level).Item(0)->Owner().Find("Face")->GetComponent<engine::Image>()->color.r > 0.99F;
    }
    int SoundCount(std::string_view name) const {
        const std::string entry = "oneshot:Sound/VideoPoker/" + std::string(name);
        return static_cast<int>(std::ranges::count(game->SoundsPlayed(), entry));
    }

    // Deals level 0 with these cards on it and the rest of the round's shoe in the order it is drawn.
    void DealForced(const std::vector<int>& hand, const std::vector<int>& next) {
        Click("Bottom/Deal");
        Row(0).ReSetPukerNumber(hand);
        Screen().Rules()->canUsePukers.assign(next.rbegin(), next.rend());
        player().Wait(1.6);
    }
    // Draws and waits until the level is settled: 0.3 s and a turn of 0.3 s for each open card.
    void DrawAndSettle(int level) {
        const int open = Row(level).GetNeedChangePukerCount();
        Click("Bottom/Deal");
        player().Wait(0.3 + 0.3 * open + 0.1);
    }
    // From a won (or ridden) level to the next level's cards face up: 2 s of tips, 1.5 s of light and
    // five turns of 0.3 s.
    void ClimbAndDeal() { player().Wait(2 + 1.5 + 1.6); }

    float freeRideValue = 0.9F;
    engine::testing::TempFolder data;
    std::unique_ptr<engine::testing::GameSession> game;
};
