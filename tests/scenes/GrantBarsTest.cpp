/*
 * Buys packs through the shop and its confirm dialog, then compares the stored balance with the
 * text on the top bar of the screen beneath. The two move at different speeds: the stored balance
 * is read three frames after the confirm and already holds the whole grant, while the bar is
 * sampled partway and again once its count has finished. The waits between clicks and reads
 * therefore matter, since a longer one before the partway read would find the count already over.
 */
#include "app/data/PlayerGlobalData.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <gtest/gtest.h>

namespace {

using namespace monetisation_testing;

constexpr const char* bar = "Canvas/UIRoot/VideoPokerTypeSelect/TopBar";

// A pack bought from the lobby is credited at the confirm; the live bar then counts its
// balance text up to it and raises the amount.
TEST(GrantBars, ABoughtPackIsCreditedAtOnceAndTheLobbyBarCountsUpToIt) {
    TempFolder data;
    MonetisationSession session(data.path, false);
    engine::SceneDriver& player = session.player();
    // The opening balance is the base of the sums below: 5,000 plus a pack of 200,000 gives
    // 205,000.
    ExpectPasses(player.ExpectText(std::string(bar) + "/Coin/Count", "5,000"));
    ExpectPasses(player.Click(std::string(bar) + "/BuyChips"));
    player.Wait(0.4);
    ExpectPasses(player.Click("Canvas/UIRoot/ShopPanel/Content/TapBuy"));
    player.Wait(0.1);
    ExpectPasses(player.Click("Canvas/UIRoot/StoreConfirm/Content/Confirm"));
    player.Frames(3);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 205000);
    player.Wait(0.4);
    // About 0.4 s after the credit the text must have left the old balance without having reached
    // the new one.
    const std::string midway = player.TextAt(std::string(bar) + "/Coin/Count").value_or("");
    EXPECT_NE(midway, "5,000");
    EXPECT_NE(midway, "205,000");
    player.Wait(0.8);
    ExpectPasses(player.ExpectText(std::string(bar) + "/Coin/Count", "205,000"));
    // The dollar text is the chip balance divided by 100, so 205,000 chips read as 2,050.00.
    ExpectPasses(player.ExpectText(std::string(bar) + "/Dollar/Count", "2,050.00"));
    ExpectPasses(player.ExpectText(std::string(bar) + "/Coin/AddText", "+200,000"));
}

// Gems bought on the bingo bet screen are credited at the confirm; its bar then counts up.
TEST(GrantBars, BoughtGemsAreCreditedAtOnceAndTheBingoBarCountsUpToThem) {
    TempFolder data;
    MonetisationSession session(data.path, false);
    engine::SceneDriver& player = session.player();
    ExpectPasses(player.Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/SpecialBingo"));
    player.Wait(1.2);
    const std::string gemsText = "Canvas/UIRoot/BingoYaZhuUI/TopBar/Diamond/Count";
    // The fallback can't equal a number, so a missing text fails the assertion below.
    const std::string shown = player.TextAt(gemsText).value_or("<missing>");
    const int before = PlayerGlobalData::PlayerDiamonCount();
    ASSERT_EQ(shown, std::to_string(before));
    // Opened by a direct call on the gem page, not through a button of the bet screen.
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Gems, {});
    player.Wait(0.4);
    ExpectPasses(player.Click("Canvas/UIRoot/ShopPanel/Content/TapBuy"));
    player.Wait(0.1);
    ExpectPasses(player.Click("Canvas/UIRoot/StoreConfirm/Content/Confirm"));
    player.Frames(3);
    // The pack's size is taken from the change in balance, so the test holds for whatever amount
    // the first gem pack grants.
    const int granted = PlayerGlobalData::PlayerDiamonCount() - before;
    EXPECT_GT(granted, 0);
    EXPECT_NE(player.TextAt(gemsText).value_or(""), std::to_string(before + granted)) << "still counting up";
    player.Wait(1.2);
    ExpectPasses(player.ExpectText(gemsText, std::to_string(before + granted)));
    ExpectPasses(player.ExpectText("Canvas/UIRoot/BingoYaZhuUI/TopBar/Diamond/AddText",
                                   "+" + std::to_string(granted)));
}

} // namespace
