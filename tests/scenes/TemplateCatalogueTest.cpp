/*
 * Checks the game's templates, the data from which scenes and panels are built, against the names
 * the code relies on. One test builds the templates that the resource index lists and reports the
 * builder's errors; the other builds chosen templates and looks up the child paths that
 * controllers need. Both share a fixture that sets up the engine and the game and makes a canvas
 * for the templates to hang from. A renamed node or an unknown component type thus fails here with
 * the template's path in the message.
 */
#include "app/startup/GameSetup.h"
#include "engine/host/EngineComponents.h"
#include "engine/resources/TemplateBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TestEngine;

namespace {

class TemplateCatalogue : public ::testing::Test {
protected:
    // Order matters: the engine is made from the resource folder first, then the component types
    // and the game's set-up are put in place, and objects are created last. Templates are built
    // against the global component registry, so a type registered after a template is built would
    // come too late for it.
    TemplateCatalogue() : engine(ORVANTA_RESOURCE_DIR) {
        engine::RegisterEngineComponents();
        SetUpGame();
        canvas = engine.scene().CreateObject("Canvas");
        // Gives the parent of the templates a definite size, 1334 by 750, so anything laid out
        // relative to it has the same basis on each run.
        canvas->EnsureRect().sizeDelta = {1334, 750};
        // Makes the path Canvas/UIRoot exist, the same one the table below expects in the main
        // scene. The templates themselves are hung from the canvas, beside this object and not
        // under it.
        engine.scene().CreateObject("UIRoot", canvas)->EnsureRect();
    }

    // Refers into the running engine, so the reference must not be kept beyond the fixture's life.
    engine::Resources& resources() { return engine->GetResources(); }

    // This member shares its name with the namespace. In front of a double colon the lookup passes
    // over objects, so engine::Resources still means the namespace, while engine.scene() and
    // engine-> mean this member.
    TestEngine engine;
    // Set by the constructor and used as the parent of what the tests build. The scene made the
    // object; the fixture holds a bare pointer and does not delete it.
    engine::Object* canvas = nullptr;
};

// Every template builds without an unknown component, field, reference or resource.
TEST_F(TemplateCatalogue, EveryTemplateBuildsCleanly) {
    // The list comes from the resource index, so a newly indexed template is covered without a
    // change here, unlike the second test, whose table is extended by hand.
    const auto paths = resources().Index().List(engine::ResourceKind::Template);
    // With an empty list the loop below would pass without having checked a thing, for instance if
    // the resource folder were wrong.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto source = resources().Load<engine::Template>(path);
        // Ends the test at the first template that does not load, because the result is
        // dereferenced below. Build errors, in contrast, are collected and the loop goes on.
        ASSERT_TRUE(source) << path;
        // A new builder for each template keeps the error lists apart, so an error is reported
        // under the path that caused it.
        engine::TemplateBuilder builder(resources(), engine::ComponentRegistry::Global());
        // The test does not remove what it builds, so the templates pile up under one canvas for
        // the rest of the loop.
        builder.Instantiate(*source, *canvas);
        // Read after building, since that is what fills the list; one template can add several
        // failures, and those of later templates still follow.
        for (const std::string& error : builder.Errors()) {
            ADD_FAILURE() << path << ": " << error;
        }
    }
}

// The children each controller looks up by name are where it looks for them.
TEST_F(TemplateCatalogue, ControllersFindTheirChildren) {
    // One row per template, with the child paths expected in it. The table ties data to code:
    // whoever renames or moves a node, or changes a path that a controller looks up, has to change
    // the row as well. Spellings such as Fouce or SepcaialBouns have to match the node names
    // letter by letter, so correcting one here alone makes the lookup fail.
    const struct {
        // The path inside the resource folder without its ending: Scenes/Main stands for the file
        // Scenes/Main.prefab.
        const char* templatePath;
        // Paths start below the template's root, whose own name is left out: Content/Accept in the
        // WelcomeUI row is the child Accept of the child Content. A deep path covers its ancestors
        // too, so a row can name Content/ProgressText/Text without listing Content/ProgressText.
        std::vector<const char*> children;
    } cases[] = {
        {"Scenes/Main", {"Canvas/UIRoot", "StartMain"}},
        {"Prefabs/Common/LoadingUI", {"Content/Progress", "Content/ProgressText/Text"}},
        {"Prefabs/Common/WelcomeUI",
         {"Content", "Content/Accept", "Content/Terms", "Content/privacy", "Content/Close"}},
        {"CommonTools/AdsSuperManager", {"Mask"}},
        {"Prefabs/Common/MessageBox",
         {"Content", "Content/Tile", "Content/Content", "Content/Yes", "Content/No", "Content/Ok"}},
        {"Prefabs/Common/MessageBox/MessageBoxBingoTip", {"Content/Tile", "Content/Content", "Content/Ok"}},
        {"Prefabs/Common/PlayerUpLevel", {"PlayerLevel", "PlayerOldLevel", "ReWard"}},
        {"Prefabs/OrvantaVP/GameMultiVPPanel",
         {"PokerLists/PokerLists 1 Mode/PokerList Mode", "PokerLists/PokerLists 1 Mode/Grid",
          "PokerLists/PokerLists 3 Mode/PokerList Mode", "PokerLists/PokerLists 3 Mode/Grid",
          "PokerLists/PokerLists 5 Mode/PokerList Mode", "PokerLists/PokerLists 5 Mode/Grid",
          "PokerLists/PokerLists 10 Mode/PokerList Mode", "PokerLists/PokerLists 10 Mode/Grid",
          "PokerLists/PokerLists 25 Mode/PokerList Mode", "PokerLists/PokerLists 25 Mode/Grid",
          "PokerLists/PokerLists 50 Mode/PokerList Mode", "PokerLists/PokerLists 50 Mode/Grid/PokerList 49"}},
        {"Prefabs/OrvantaVP/UIPoker", {"Back", "Face", "HeldMark"}},
        {"Prefabs/OrvantaVP/VideoPukerSetUI",
         {"Content", "Content/SoundEffect/ON", "Content/SoundEffect/OFF", "Content/Music/ON",
          "Content/Music/OFF", "Content/Fqa", "Content/FeedBackButton", "Content/CloseButton",
          "Content/Vesrion", "FqaContent", "FqaContent/Content", "FqaContent/Content/CloseButton"}},
        {"Prefabs/OrvantaVP/VideoPokerTypeSelect",
         {"Content/GameSelect",
          "Content/GameSelect/Page",
          "Content/PageNav/Points/Dot",
          "Content/PageNav/Fouce",
          "Bottom/VideoBingo",
          "Bottom/SpecialBingo",
          "TopBar/LevelSlider",
          "TopBar/level",
          "TopBar/Coin/Count",
          "TopBar/Dollar/Count",
          "TopBar/Back",
          "TopBar/Set",
          "TopBar/Email",
          "TopBar/BuyChips",
          "TopBar/HeadPic",
          "TopBar/ChangeName",
          "TopBar/UserName",
          "TopBar/Dollar/Icon",
          "TopBar/Coin/Icon",
          "TopBar/Dollar/AddText",
          "TopBar/Coin/AddText"}},
        {"Prefabs/OrvantaVP/LevelMapPage",
         {"Tile1/back", "Tile1/level", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6", "Tile7", "Tile8/back",
          "Tile8/level"}},
        {"Prefabs/Common/QuitUI", {"Content", "Content/TexBox/Yes", "Content/TexBox/No", "Content/ForMark"}},
        {"Prefabs/VideoPoker/UI/MoreGameUI",
         {"Content", "Content/Close", "Content/IconList", "Content/IconList/Viewport/Content/Icon"}},
        {"Prefabs/BingoTime/UI/BingoGame",
         {"GameContent/CardView/CardCotant/Panel",
          "GameContent/CardView/CardCotant",
          "GameContent/ChangeCard",
          "GameContent/ChangeCard/Page",
          "GameContent/NextBall",
          "UnImprotant/Background",
          "ToolUI/Ball/Target",
          "ToolUI/Ball/AnimaCreatePos",
          "ToolUI/Ball/AnimDestroyPos",
          "ToolUI/Ball/Background",
          "ToolUI/SelecdMoveStarPos",
          "ToolUI/FlyObj/Coin",
          "ToolUI/FlyObj/Xp",
          "ToolUI/FlyObj/diamon",
          "ToolUI/FlyObj/AddXp",
          "ToolUI/FlyObj/AddCoin",
          "ToolUI/FlyObj/Bingo",
          "ToolUI/FlyObj/Box",
          "ToolUI/FlyObj/AddTime",
          "ToolUI/FlyObj/Auto1",
          "ToolUI/FlyObj/Auto2",
          "ToolUI/FlyObj/Auto3",
          "ToolUI/FlyObj/Auto4",
          "ToolUI/FlyObj/ZhuanShi",
          "ToolUI/FlyObj/BingoEffect",
          "ToolUI/TempObjParent",
          "ToolUI/BunsPooL",
          "ToolUI/BunsPooL/DiamondList",
          "ToolUI/BunsPooL/TimeText",
          "ToolUI/BunsPooL/Coin",
          "ToolUI/BunsPooL/AddCoinText",
          "ToolUI/Power",
          "ToolUI/Power/Background/Image",
          "ToolUI/Power/PowerTip",
          "ToolUI/Power/PowerUp",
          "ToolUI/Power/Cooling",
          "ToolUI/Power/Background/NoPower",
          "ToolUI/Power/PowerTip/NoPower/AddPower",
          "ToolUI/GameTime/Time",
          "ToolUI/GameTime/TimeReduceEeffect",
          "ToolUI/GameTime/TimeAddEeffect",
          "ToolUI/BackHome",
          "ToolUI/BingoEffect",
          "ToolUI/Ballprefabs",
          "ReadingUI/All",
          "ReadingUI/All/Read123",
          "ReadingUI/All/ReadGo",
          "ReadingUI/BuyTime",
          "ReadingUI/BuyTime/content/CoinText",
          "ReadingUI/BuyTime/content/Buy10Btn",
          "ReadingUI/BuyTime/content/Buy20Btn",
          "ReadingUI/BuyTime/content/CloseBtn",
          "ReadingUI/GameOverTip",
          "ReadingUI/BounsPoolTip",
          "ReadingUI/BounsPoolTip/Content/StartNow",
          "ReadingUI/BuyHuoJian",
          "ReadingUI/BuyHuoJian/content/Buy",
          "ReadingUI/BuyHuoJian/content/NoBuy",
          "ReadingUI/HuoJianEffect/HuoJianAnimation",
          "ReadingUI/HuoJianEffect/HuoJian"}},
        {"Prefabs/BingoTime/UI/BingoCard",
         {"Grid", "Grid/GirdItem", "Grid/GirdItem/Text", "Grid/GirdItem/Selectd", "Buttons"}},
        {"Prefabs/BingoTime/UI/BingoTimeSummary",
         {"Content/BingoCount/Text", "Content/ToolsList", "Content/ToolsList/Coins/Count",
          "Content/ToolsList/Coins/tool", "Content/ToolsList/Gems/Count", "Content/ToolsList/Xp/Count",
          "Content/ToolsList/Boxes/Count", "Content/ToolsList/Boxes/BoxOpen",
          "Content/ToolsList/Boxes/BoxOpen/AddCount", "Content/ContinueButton", "Content/LobbyButton",
          "TopBar"}},
        {"Prefabs/BingoTime/UI/BingoYaZhuUI",
         {"YaZhuTip/UseCarList/ItemList", "YaZhuTip/UseCarList/TotalBet", "YaZhuTip/UseCount/Add",
          "YaZhuTip/UseCount/Reduce", "YaZhuTip/UseCount/Count", "YaZhuTip/BingModleList",
          "YaZhuTip/BingModleList/Row1/Number", "YaZhuTip/DaJiang/DajiangObj/Text",
          "YaZhuTip/DaJiang/DajiangObj/Tip", "DaJiangTip", "DaJiangTip/Content/CloseButton",
          "UnImprotant/Backround", "YaZhuTip/UnImportant/Title", "BuyButton/BuyPower",
          "BuyButton/PlayBinoNow", "TopBar"}},
        {"Prefabs/BingoTime/UI/TopBar",
         {"Coin/Count", "Diamond/Count", "PlayerLevel/Progress", "PlayerLevel/PlayerLevel", "Diamond/Icon",
          "Coin/AddText", "Diamond/AddText", "Coin/Add", "Diamond/Add", "Coin", "PlayerLevel", "Diamond",
          "Coin/Icon", "Home", "Set", "SepcaialBouns/Collect", "SepcaialBouns/Time"}},
        {"Prefabs/Common/ShopPanel",
         {"Content", "Content/BuyCoin", "Content/BuyDiamon", "Content/ButtonList", "Content/Text",
          "Content/TapBuy", "Content/CloseButton", "Content/ButtonList/Pack1/Icon",
          "Content/ButtonList/Pack1/Amount", "Content/ButtonList/Pack1/Price",
          "Content/ButtonList/Pack5/Price"}},
        {"Prefabs/Platform/StoreConfirm",
         {"Content/Product", "Content/Price", "Content/Confirm", "Content/Cancel"}},
        {"Prefabs/Platform/ConsentForm", {"Content/Allow", "Content/Refuse"}},
        {"Prefabs/Platform/HouseAdvert", {"Art", "Label", "Countdown", "Close"}},
        {"Prefabs/Platform/PhotoPicker", {"Content/Path", "Content/Ok", "Content/Cancel"}},
        {"Scenes/MonetisationDemo",
         {"Canvas/UIRoot", "StartMain", "Canvas/BuyChips", "Canvas/BuyGems", "Canvas/Advert",
          "Canvas/Watch"}},
        {"Prefabs/Guide/VideoPokerGuidePanel",
         {"Hint_1/TexBox/Yes", "Hint_1/TexBox/No", "Hint_1/TexBox/Text", "Hint_2/Button", "Hint_2/Hight",
          "Hint_2/Arrow", "Hint_3/DealHigheMask/Hole", "Hint_3/People1", "Hint_3/Step/Point/Button",
          "Hint_4/Step/CardPoint", "Hint_4/Step/DrawPoint/Button", "Hint_4/DrawHightMask/CardHole",
          "Hint_4/DrawHightMask/DrawHole", "Hint_4/People2", "Hint_5/People2/TexBox/Continue"}},
        {"Prefabs/VideoPoker/TouristGuide/1", {"Ok", "TexBox/Text"}},
        {"Prefabs/VideoPoker/TouristGuide/3",
         {"Step/Deal/Button", "Step/Deal/Hight", "Step/Card0/Button", "Step/Card0/Hight", "Step/Card2/Button",
          "Step/Card2/Hight", "People1", "People2"}},
        {"Prefabs/VideoPoker/TouristGuide/4", {"TexBox/Yes", "TexBox/No", "TexBox/Text"}},
        {"Prefabs/VideoPoker/GameMain/MultiStrike",
         {"Home",
          "Content/PukerLists/Level3/Puker5",
          "Content/PukerLists/Level0/Puker1",
          "Tips/TipPrefabas/TipText",
          "Tips/TipTemp",
          "Tips/LevelTip/Level3",
          "RightTipText/Level3/time",
          "RightTipText/Level3/type",
          "RightTipText/Level3/back",
          "LeftTipText/Level3/up",
          "LeftTipText/Level3/low",
          "Light/Left",
          "Light/Right",
          "Bottom/Deal",
          "Bottom/Double",
          "Bottom/Bet1/Text",
          "Bottom/Bet5",
          "Bottom/Speed",
          "Bottom/YaZhuSelect/Text",
          "Bottom/YaZhuSelectPanel",
          "Bottom/CashText",
          "Bottom/NowBet",
          "Bottom/Plays",
          "Bottom/winText",
          "RulerPanel/Content"}},
        {"Scenes/Legacy/MultiStrike", {"Launcher", "Canvas/UIRoot"}},
    };
    for (const auto& c : cases) {
        const auto source = resources().Load<engine::Template>(c.templatePath);
        // A template that does not load ends the whole test, so the rows after it go unchecked
        // until it loads again.
        ASSERT_TRUE(source) << c.templatePath;
        // Rows share the canvas, but the lookups start at this root and not at the canvas. Content
        // is therefore sought in the current template, even though panels from earlier rows have a
        // child of that name as well.
        engine::Object* root = engine->Instantiate(*source, canvas);
        for (const char* child : c.children) {
            // A missing child is noted and the loop goes on, so one run lists the gaps of this row
            // and of the rows after it. The message joins both names, as in
            // Prefabs/Common/WelcomeUI has no Content/Accept.
            EXPECT_NE(root->Find(child), nullptr) << c.templatePath << " has no " << child;
        }
    }
}

} // namespace
