// Pictures of the bingo popups at 1334 x 750, kept in <build>/render-checks for a person to look
// at: the power-up shop in each mode and the settings popup.
#include "scenes/bingo/BingoPictures.h"

#include "bingo/ui/TopBarCtrl.h"

using namespace bingo_scenes;

namespace {

TEST(BingoPopupPictures, TheShopInBothModesAndTheSettingsPopup) {
    for (const char* family : {"SpecialBingo", "VideoBingo"}) {
        TempFolder data;
        SpeedBingoPlayer bingo(data.path);
        ExpectPasses(
            bingo.player().Click(std::string("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/") + family));
        bingo.player().Wait(1.5);
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/BuyButton/BuyPower"));
        bingo.player().Wait(0.8);
        EXPECT_GT(Shoot(bingo, std::string("bingo-shop-") + family), 50);
        if (std::string_view(family) != "SpecialBingo") {
            continue;
        }
        ExpectPasses(bingo.player().Click("Canvas/UIRoot/BingoShopUI/Content/CloseButton"));
        bingo.player().Wait(0.4);
        TopBarCtrl::instance->topBarType(TopBarType::Dating);
        bingo.player().Frames(1);
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/TopBar/Set"));
        bingo.player().Wait(0.5);
        EXPECT_GT(Shoot(bingo, "bingo-settings"), 50);
    }
}

} // namespace
