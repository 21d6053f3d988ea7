// The big-win popup as both its classes open it: the banner, its sound, the light and the spinning
// decorations half a second in, the count-up over a second, and the call back as it closes.
#include "scenes/LobbySession.h"
#include "scenes/legacy/LegacySession.h"

#include "app/motion/RotationBack.h"
#include "engine/clip/Animation.h"
#include "poker/legacy/views/VideoPukerWinTipUICtrl.h"
#include "poker/table/VideoPokerWinTipUICtrl.h"
#include "support/LogCapture.h"

#include <functional>

namespace {

// Both classes put their popup at this same path, so one has to be gone before the next is opened.
constexpr const char* popup = "Canvas/UIRoot/WinTipOBj";
using Opener = std::function<void(int, std::int64_t, engine::Callback<>)>;

// Wraps the two classes in one signature, so that every case runs against both and a difference
// between them fails under the name given here.
const struct {
    const char* name;
    Opener open;
} openers[] = {
    {"older screens",
     [](int i, std::int64_t w, engine::Callback<> c) { VideoPukerWinTipUICtrl::ShowWinTip(i, w, c); }},
    {"live table",
     [](int i, std::int64_t w, engine::Callback<> c) { VideoPokerWinTipUICtrl::ShowWinTip(i, w, c); }},
};

// Adds lookups inside the popup to the already opened game. They search anew on each call, because
// every case creates and destroys its own popup.
class WinTipPopupTest : public LegacySession {
protected:
    std::string Part(const std::string& relative) { return std::string(popup) + "/" + relative; }
    bool Shown(const std::string& relative) {
        const engine::Object* object = player().Find(Part(relative));
        return object != nullptr && object->ActiveInHierarchy();
    }
    // True only if every decoration spins, so a false result means that at least one doesn't. An
    // empty list would count as all spinning, hence the check before it.
    bool Spinning() {
        const auto spins = player().Find(popup)->GetComponentsInChildren<RotationBack>(true);
        EXPECT_FALSE(spins.empty());
        return std::ranges::all_of(spins, [](const RotationBack* spin) { return spin->Enabled(); });
    }
    int Played(std::string_view sound) {
        return static_cast<int>(
            std::ranges::count(game.SoundsPlayed(), "oneshot:Sound/VideoPoker/" + std::string(sound)));
    }
};

// Samples the popup at about 0, 0.6, 1.7, 4.3 and 4.8 seconds: text still "0", then banner, light
// and spin, then the full amount without a callback, then exactly one callback, and finally no
// popup and no second call. Indexes 0 and 4 have no banner, yet they count up and call back like
// the others.
TEST_F(WinTipPopupTest, BothClassesShowTheBannerCountUpAndCallBackOnce) {
    const struct {
        int index;
        std::int64_t amount;
        const char* sound; // none for an index without a banner
        const char* finalText;
    } cases[] = {{3, 150000, "super_win", "150,000"},
                 {1, 999, "big_win", "999"},
                 {2, 2500, "mega_win", "2,500"},
                 {0, 1200, nullptr, "1,200"},
                 {4, 10, nullptr, "10"}};
    for (const auto& opener : openers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(opener.name) + ", banner " + std::to_string(c.index));
            // The callback holds a reference to this counter, so the popup must have finished
            // before the iteration ends.
            int calls = 0;
            // The second class plays the same sounds again in the same session, so only the
            // increase counts.
            const int before = c.sound != nullptr ? Played(c.sound) : 0;
            opener.open(c.index, c.amount, engine::Callback<>::Closure(nullptr, [&calls] { ++calls; }));
            player().Frames(2);
            ASSERT_NE(player().Find(popup), nullptr);
            const auto* clip = player().Find(Part("Content"))->GetComponent<engine::Animation>();
            EXPECT_TRUE(clip->IsPlaying()) << "the opening clip plays by itself";
            EXPECT_EQ(player().TextAt(Part("Content/WinText")), "0");
            EXPECT_FALSE(Spinning());
            EXPECT_FALSE(Shown("Content/Light"));
            player().Wait(0.6);
            for (int banner = 1; banner <= 3; ++banner) {
                EXPECT_EQ(Shown("Content/" + std::to_string(banner)), banner == c.index) << banner;
            }
            EXPECT_TRUE(Shown("Content/Light"));
            EXPECT_TRUE(Spinning());
            if (c.sound != nullptr) {
                EXPECT_EQ(Played(c.sound), before + 1);
            }
            player().Wait(1.1);
            EXPECT_EQ(player().TextAt(Part("Content/WinText")), c.finalText);
            EXPECT_EQ(calls, 0);
            player().Wait(2.6);
            EXPECT_EQ(calls, 1) << "called back about 4.2 s after opening";
            player().Wait(0.5);
            EXPECT_EQ(player().Find(popup), nullptr);
            EXPECT_EQ(calls, 1);
        }
    }
}

// Without its template the popup cannot open: the caller's continuation runs at once, logged.
TEST(WinTipPopupMissing, APopupThatCannotOpenCallsBackAtOnce) {
    // The game runs on a copy of the resources that lacks the popup's prefab. This needs a session
    // of its own and so does not use the fixture.
    lobbytest::ResourceCopy resources({}, {"Prefabs/VideoPoker/CommonObj/WinTipOBj.prefab"});
    engine::testing::TempFolder data;
    engine::testing::GameSession game(data.path, resources.path(),
                                      engine::testing::GameSession::Player::Returning, false,
                                      "Scenes/Legacy/SingleHand");
    game.player().Wait(0.5);
    for (const auto& opener : openers) {
        // A new capture for each class, so that the first one's message can't satisfy the check
        // for the second.
        engine::testing::LogCapture log;
        int calls = 0;
        opener.open(1, 5000, engine::Callback<>::Closure(nullptr, [&calls] { ++calls; }));
        // Checked before any frame has run, which proves that the call came from within the
        // opening itself.
        EXPECT_EQ(calls, 1) << opener.name;
        EXPECT_NE(log.Text().find("no template"), std::string::npos) << opener.name;
        game.player().Frames(2);
        EXPECT_EQ(game.player().Find(popup), nullptr);
    }
}

} // namespace
