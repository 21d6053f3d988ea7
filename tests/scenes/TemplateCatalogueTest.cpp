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
