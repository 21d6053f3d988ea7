#include "app/startup/AppConst.h"
#include "app/data/ProjectCommonFunction.h"
#include "app/data/ProjectConstString.h"
#include "app/startup/AppConstString.h"
#include "engine/os/OsServices.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TestEngine;

namespace {

const std::filesystem::path resources = std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources";

// Restores the start-up values a test changes.
struct ChannelGuard {
    GameChannel channel = AppConst::Channel;
    ~ChannelGuard() { AppConst::Channel = channel; }
};

TEST(AppConst, OnlyTheGoogleChannelHasLegalLinks) {
    const struct {
        GameChannel channel;
        const char* terms;
        const char* policy;
    } cases[] = {
        {GameChannel::Google, "https://orvanta.example/terms", "https://orvanta.example/privacy"},
        {GameChannel::Amazon, "", ""},
        {GameChannel::AppleStore, "", ""},
    };
    ChannelGuard guard;
    TestEngine engine(resources);
    for (const auto& c : cases) {
        AppConst::Channel = c.channel;
        EXPECT_EQ(AppConst::TermHttpUr(), c.terms) << static_cast<int>(c.channel);
        EXPECT_EQ(AppConst::policyHttpUrl(), c.policy) << static_cast<int>(c.channel);
    }
}

TEST(AppConst, TemporaryFoldersLieInTheDataFolder) {
    TestEngine engine;
    EXPECT_EQ(AppConst::persistentDataPath(), "") << "no data folder without the OS services";
    engine->AddSystem<engine::OsServices>(engine::OsServices::Identity{"Orvanta", "1.0", "/data/orvanta"},
                                          engine::OsServices::LinkMode::Record);
    EXPECT_EQ(AppConst::persistentDataPath(), "/data/orvanta/");
    EXPECT_EQ(AppConst::TempDir(), "/data/orvanta/GameTemp/");
    EXPECT_EQ(ProjectConstString::gameTempTextureDir(), "/data/orvanta/GameTemp/GameTempTexturePath/");
}

TEST(AppConst, ConstantsKeepTheirTexts) {
    EXPECT_EQ(AppConstString::videoPukerGameTypeLevelSelect, "Sprite/VideoPoker/TypeSelect/");
    EXPECT_EQ(AppConstString::mulitPukerNowPlayerLineCountkey, "mulitPukerNowPlayerLineCountkey");
    EXPECT_EQ(AppConstString::VPCommonSpritePath, "");
    EXPECT_EQ(ProjectConstString::GameTempTextureName, "temp.jpg");
}

TEST(ProjectCommonFunction, CoustomHeadPicNeverCallsBack) {
    TestEngine engine;
    int calls = 0;
    ProjectCommonFunction::CoustomHeadPic(
        engine::Callback<bool>::Closure(nullptr, [&calls](bool) { ++calls; }));
    engine.Frame();
    EXPECT_EQ(calls, 0);
}

} // namespace
