/*
 * Checks how resource paths are found under a root folder and how Resources keeps what it has
 * loaded. Files are written first, then the root is added to a ResourceIndex, which is asked for a
 * path without extension together with a kind. Resources takes over such an index and loads typed
 * assets through it.
 */
#include "engine/resources/TextAsset.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TempFolder;

namespace {

TEST(ResourceIndex, ResolvesExtensionlessPathsIgnoringCase) {
    TempFolder folder;
    folder.Write("Prefabs/LoadingUI.prefab", "{}");
    folder.Write("GameData/GameLevelData.json", "[]");
    folder.Write("Sprite/Cards/1_b.png", "");
    folder.Write("Sound/Bingo/numbers/b1.wav", "");
    folder.Write("notes.md", "");
    ResourceIndex index;
    index.AddRoot(folder.path);

    const struct {
        const char* path;
        ResourceKind kind;
        bool found;
    } cases[] = {
        {"Prefabs/LoadingUI", ResourceKind::Template, true},
        {"prefabs/loadingui", ResourceKind::Template, true},
        {"PREFABS\\LoadingUI", ResourceKind::Template, true},
        {"Prefabs/LoadingUI", ResourceKind::Text, false},
        {"GameData/GameLevelData", ResourceKind::Text, true},
        {"Sprite/Cards/1_B", ResourceKind::Sprite, true},
        {"Sound/Bingo/numbers/B1", ResourceKind::Sound, true},
        {"notes", ResourceKind::Text, false},
        {"Prefabs/Missing", ResourceKind::Template, false},
    };
    // Case and the direction of slashes do not matter, but the kind has to fit the extension: the
    // .prefab file is found as a Template and not as Text.
    for (const auto& c : cases) {
        EXPECT_EQ(index.Resolve(c.path, c.kind).has_value(), c.found) << c.path;
    }
}

TEST(ResourceIndex, RefusesAmbiguousDuplicates) {
    TempFolder folder;
    folder.Write("Sprite/icon.png", "");
    folder.Write("sprite/ICON.jpg", "");
    folder.Write("Sprite/coin.png", "");
    ResourceIndex index;
    index.AddRoot(folder.path);
    // The two icons differ only in case and extension, so one path would name both and neither is
    // chosen; coin is unaffected.
    EXPECT_FALSE(index.Resolve("Sprite/icon", ResourceKind::Sprite));
    EXPECT_TRUE(index.Resolve("Sprite/coin", ResourceKind::Sprite));
}

TEST(Resources, LoadsOnceAndMissingIsNone) {
    TempFolder folder;
    folder.Write("GameData/Levels.json", "[1,2]");
    ResourceIndex index;
    index.AddRoot(folder.path);
    Resources resources(std::move(index));
    const auto first = resources.Load<TextAsset>("gamedata/levels");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "[1,2]");
    // Compares pointers: the other spelling gives the very asset loaded before.
    EXPECT_EQ(resources.Load<TextAsset>("GameData/Levels"), first);
    EXPECT_EQ(resources.Load<TextAsset>("GameData/Nothing"), nullptr);
}

} // namespace
