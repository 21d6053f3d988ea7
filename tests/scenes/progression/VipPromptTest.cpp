/*
 * Checks the prompt that a player without VIP gets on tapping a VIP room: its typed lines, the
 * purchase, a cancelled purchase and the dismissal. TapVipRoom brings each test to the open
 * prompt, and WaitForButtons skips the typing where it is not the subject. Buying goes through the
 * sandbox store's own confirm popup, whose answer decides whether VIP is stored and the room
 * opens.
 */
#include "scenes/progression/ProgressionSession.h"

#include "app/data/PlayerGlobalData.h"
#include "monetisation/vip/VIPHintController.h"
#include "platform/SandboxStore.h"

#include <gtest/gtest.h>

using namespace progressiontest;

namespace {

constexpr const char* prompt = "Canvas/UIRoot/VIPHint";
constexpr const char* line1 = "Canvas/UIRoot/VIPHint/TexBox/content1";
constexpr const char* line2 = "Canvas/UIRoot/VIPHint/TexBox/content2";
constexpr const char* buy = "Canvas/UIRoot/VIPHint/TexBox/TapBuy";
constexpr const char* dismiss = "Canvas/UIRoot/VIPHint/TexBox/Wait";
constexpr const char* confirm = "Canvas/UIRoot/StoreConfirm";
constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";
constexpr const char* typing = "oneshot:Sound/VideoPoker/type";
// Must match the prompt's texts letter for letter, as the finished lines are compared whole.
const std::string offer1 = "Become a VIP member and play in the high-limit rooms!";
const std::string offer2 = "One purchase opens both VIP rooms for good.";

class VipPrompt : public ::testing::Test {
protected:
    // A player without VIP taps the first VIP room.
    void TapVipRoom() {
        game.EnterFromTheTermsGate();
        // The tile has to be on the page in view before it can be clicked.
        game.SwipeToPage(4);
        ExpectPasses(game.player().Click(Tile(39)));
        ExpectPasses(game.player().ExpectActive(prompt, true));
    }
    // From the tap to both lines typed and the buttons shown.
    void WaitForButtons() { game.player().Wait(3.8); }
    void ExpectButtons(bool shown) {
        ExpectPasses(game.player().ExpectActive(buy, shown));
        ExpectPasses(game.player().ExpectActive(dismiss, shown));
    }

    LobbySession game;
};

// Walks one timeline from the tap, with checks at 0.4, 1.2, 2.1, 3.0 and 3.8 s. The waits add up,
// so changing one shifts all the later checks.
TEST_F(VipPrompt, TypesTheFirstLineThenTheSecondThenShowsItsButtons) {
    TapVipRoom();
    // Taken before the first line starts, so each line's typing sound shows as one more: one at
    // 1.2 s, two at 3.0 s.
    const std::size_t typed = game.CountSounds(typing);
    EXPECT_EQ(TextOf(game, line1), "");
    EXPECT_EQ(TextOf(game, line2), "");
    ExpectButtons(false);
    game.player().Wait(0.4);
    EXPECT_EQ(TextOf(game, line1), "") << "the first line waits half a second";

    game.player().Wait(0.8); // 1.2 s: the first line half typed
    const std::string half = TextOf(game, line1);
    EXPECT_FALSE(half.empty());
    EXPECT_LT(half.size(), offer1.size());
    // Searching backwards from position 0 can match only at the start, so 0 means that the
    // half-typed text is a true beginning of the line.
    EXPECT_EQ(offer1.rfind(half, 0), 0U) << half;
    EXPECT_EQ(game.CountSounds(typing), typed + 1);

    game.player().Wait(0.9); // 2.1 s: the first line done, the pause before the second
    EXPECT_EQ(TextOf(game, line1), offer1);
    EXPECT_EQ(TextOf(game, line2), "");
    game.player().Wait(0.9); // 3.0 s
    EXPECT_FALSE(TextOf(game, line2).empty());
    EXPECT_EQ(game.CountSounds(typing), typed + 2);
    ExpectButtons(false);
    game.player().Wait(0.8);
    EXPECT_EQ(TextOf(game, line2), offer2);
    ExpectButtons(true);
    Shoot(game, "vip-prompt");
    // Showing the whole offer grants nothing by itself.
    EXPECT_FALSE(PlayerGlobalData::isVIP());
}

TEST_F(VipPrompt, BuyAndConfirmStoreVipAndOpenTheRoom) {
    TapVipRoom();
    WaitForButtons();
    ExpectPasses(game.player().Click(buy));
    game.player().Wait(0.1);
    ExpectPasses(game.player().ExpectActive(confirm, true));
    // The payment must be waiting for the player's answer at this point; VIP is checked only after
    // Confirm.
    EXPECT_EQ(SandboxStore::instance().PaymentAwaitingAnswer(), "com.velmora.orvanta.vip");
    ExpectPasses(game.player().Click(std::string(confirm) + "/Content/Confirm"));
    game.player().Wait(0.3);

    EXPECT_TRUE(PlayerGlobalData::isVIP());
    EXPECT_TRUE(PrefsKeys::PlayerVipLevel.Get() != 0) << "stored, not only held for the run";
    // The purchase carries on to the room that was tapped, with no second tap.
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 39);
    ExpectPasses(game.player().ExpectActive(table, true));
    game.player().Wait(0.5);
    EXPECT_EQ(game.player().Find(prompt), nullptr) << "the prompt closes after its animation";
}

// After a cancel the prompt stays as it was, so the player can buy or dismiss without tapping the
// room again.
TEST_F(VipPrompt, CancellingThePurchaseLeavesThePromptAndItsButtons) {
    TapVipRoom();
    WaitForButtons();
    ExpectPasses(game.player().Click(buy));
    game.player().Wait(0.1);
    ExpectPasses(game.player().Click(std::string(confirm) + "/Content/Cancel"));
    game.player().Wait(1);
    EXPECT_FALSE(PlayerGlobalData::isVIP());
    ExpectButtons(true);
    EXPECT_EQ(game.player().Find(table), nullptr);
}

TEST_F(VipPrompt, DismissPressedTwiceClosesItOnceAndChangesNothing) {
    TapVipRoom();
    WaitForButtons();
    // The pointer belongs to the open prompt and is not used once the closing wait begins.
    auto* hint = game.player().Find(prompt)->GetComponent<VIPHintController>();
    ASSERT_NE(hint, nullptr);
    ExpectPasses(game.player().Click(dismiss));
    EXPECT_TRUE(hint->closing);
    // Calls the handler directly while closing is already set, which a second press would do. The
    // prompt must still be there 0.3 s later and gone after 0.6 s, so the repeated call neither
    // cuts the animation short nor keeps the prompt open.
    hint->CloseUI();
    game.player().Wait(0.3);
    ExpectPasses(game.player().ExpectActive(prompt, true));
    game.player().Wait(0.3);
    EXPECT_EQ(game.player().Find(prompt), nullptr);
    EXPECT_FALSE(PlayerGlobalData::isVIP());
    // Still -1, where a completed purchase leaves 39: dismissing chooses no room.
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, -1);
    // The room asks again on the next tap.
    ExpectPasses(game.player().Click(Tile(39)));
    ExpectPasses(game.player().ExpectActive(prompt, true));
}

} // namespace
