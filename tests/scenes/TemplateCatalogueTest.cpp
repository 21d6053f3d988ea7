#include "app/startup/GameSetup.h"
#include "engine/host/EngineComponents.h"
#include "engine/resources/TemplateBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TestEngine;

namespace {

class TemplateCatalogue : public ::testing::Test {
protected:
    TemplateCatalogue() : engine(ORVANTA_RESOURCE_DIR) {
        engine::RegisterEngineComponents();
        SetUpGame();
        canvas = engine.scene().CreateObject("Canvas");
        canvas->EnsureRect().sizeDelta = {1334, 750};
        engine.scene().CreateObject("UIRoot", canvas)->EnsureRect();
    }

    engine::Resources& resources() { return engine->GetResources(); }

    TestEngine engine;
    engine::Object* canvas = nullptr;
};

// Every template builds without an unknown component, field, reference or resource.
TEST_F(TemplateCatalogue, EveryTemplateBuildsCleanly) {
    const auto paths = resources().Index().List(engine::ResourceKind::Template);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto source = resources().Load<engine::Template>(path);
        ASSERT_TRUE(source) << path;
        engine::TemplateBuilder builder(resources(), engine::ComponentRegistry::Global());
        builder.Instantiate(*source, *canvas);
        for (const std::string& error : builder.Errors()) {
            ADD_FAILURE() << path << ": " << error;
        }
    }
}

// The children each controller looks up by name are where it looks for them.
TEST_F(TemplateCatalogue, ControllersFindTheirChildren) {
    const struct {
        const char* templatePath;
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
    };
    for (const auto& c : cases) {
        const auto source = resources().Load<engine::Template>(c.templatePath);
        ASSERT_TRUE(source) << c.templatePath;
        engine::Object* root = engine->Instantiate(*source, canvas);
        for (const char* child : c.children) {
            EXPECT_NE(root->Find(child), nullptr) << c.templatePath << " has no " << child;
        }
    }
}

} // namespace
