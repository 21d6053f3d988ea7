/*
 * Checks the start-up constants: legal links by channel, folders below the data path, resource
 * folders that must hold files, and a preference key that must be among the stored ones. Some
 * values depend on the running engine, its settings or its OS services, so those tests start an
 * engine first. The last test covers a helper that takes a callback and does not call it.
 */
#include "app/startup/AppConst.h"
#include "app/data/ProjectCommonFunction.h"
#include "app/data/ProjectConstString.h"
#include "app/startup/AppConstString.h"
#include "engine/os/OsServices.h"
#include "engine/resources/ResourceIndex.h"
#include "support/PrefsGolden.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

using engine::testing::PrefsGolden;
using engine::testing::TestEngine;

namespace {

// The resources in the source tree, as opposed to the built folder used for the folder checks
// below.
const std::filesystem::path resources = std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources";

// Restores the start-up values a test changes.
struct ChannelGuard {
    // Read when the guard is created, so the guard must come before the first change of the
    // channel.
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
        // The links are worked out at each call, so changing the channel is enough and the engine
        // need not restart.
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
    // The services are given the folder without a final slash; the slash is added here, and the
    // longer paths below build on it.
    EXPECT_EQ(AppConst::persistentDataPath(), "/data/orvanta/");
    EXPECT_EQ(AppConst::TempDir(), "/data/orvanta/GameTemp/");
    EXPECT_EQ(ProjectConstString::gameTempTextureDir(), "/data/orvanta/GameTemp/GameTempTexturePath/");
}

TEST(AppConst, ResourceFoldersHoldTheirResources) {
    const std::filesystem::path built(ORVANTA_RESOURCE_DIR);
    for (const std::string_view folder :
         {AppConstString::pukerSpritePath, AppConstString::videoPukerGameTypeTitlePath,
          AppConstString::videoPukerGameTypeLevelSelect, AppConstString::videoPukerGameMainPrefabs,
          AppConstString::videoPukerBackSpritePath, AppConstString::videoPukerCommonSpritePath}) {
        const auto path = built / folder;
        // The directory test comes first because is_empty throws on a path that does not exist.
        EXPECT_TRUE(std::filesystem::is_directory(path) && !std::filesystem::is_empty(path)) << folder;
    }
    engine::ResourceIndex index;
    index.AddRoot(built);
    EXPECT_TRUE(index.Resolve(AppConstString::videoRulersConfigPath, engine::ResourceKind::Text));
    // The name is appended directly, so the constant must end with its own separator.
    EXPECT_TRUE(index.Resolve(AppConstString::VPCommonSpritePath + "draw", engine::ResourceKind::Sprite));
}

TEST(AppConst, TheLineCountKeyIsAStoredKey) {
    const auto key = PrefsGolden::Find(PrefsGolden::Read(), AppConstString::mulitPukerNowPlayerLineCountkey);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(key) << AppConstString::mulitPukerNowPlayerLineCountkey << " is not in "
                     << PrefsGolden::File();
    EXPECT_EQ(key->kind, "int");
}

TEST(ProjectCommonFunction, CoustomHeadPicNeverCallsBack) {
    TestEngine engine;
    int calls = 0;
    ProjectCommonFunction::CoustomHeadPic(
        engine::Callback<bool>::Closure(nullptr, [&calls](bool) { ++calls; }));
    // Gives a callback put off to the next frame its chance to be counted too.
    engine.Frame();
    EXPECT_EQ(calls, 0);
}

} // namespace
