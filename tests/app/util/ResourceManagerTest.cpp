/*
 * Checks that ResourceManager finds templates, texts, sounds and sprites by path, and what happens
 * when it does not. A fixture builds a small resource folder on disk and starts an engine on it,
 * and the tests then ask the single ResourceManager instance. Letter case and bundle name vary
 * between the cases because neither may affect the lookup.
 */
#include "app/util/ResourceManager.h"

#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

using engine::testing::TempFolder;
using engine::testing::TestEngine;

using engine::testing::LogCapture;

namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    // The engine is made last, so the files are in place whenever it looks at the folder. The
    // image is a copy of a real one since a test checks its pixel size; the sound is a mere four
    // bytes because its test asks only whether it was found.
    ResourceManagerTest() {
        folder.Write("Prefabs/Common/Box.prefab", R"({"name": "Box"})");
        folder.Write("GameData/Levels.json", R"({"1": {}})");
        folder.Write("Sound/Bingo/daub.wav", "RIFF");
        std::filesystem::create_directories(folder.path / "Sprite/Cards");
        std::filesystem::copy_file(std::filesystem::path(ORVANTA_RESOURCE_DIR) / "Sprite/Cards/1_b.png",
                                   folder.path / "Sprite/Cards/1_b.png");
        engine = std::make_unique<TestEngine>(folder.path);
    }
    static const ResourceManager& resources() { return ResourceManager::instance(); }

    // Members are destroyed in reverse order, so the engine is gone before the folder it works on.
    // Swapping the two would reverse that.
    TempFolder folder;
    std::unique_ptr<TestEngine> engine;
};

TEST_F(ResourceManagerTest, LoadsEachKindByPathWhateverTheLetterCaseAndBundle) {
    using Found = std::function<bool()>;
    const struct {
        const char* name;
        Found found;
    } cases[] = {
        {"template",
         [] { return resources().LoadAsset<engine::Template>("", "Prefabs/Common/Box") != nullptr; }},
        {"template in another case",
         [] { return resources().LoadAsset<engine::Template>("common", "prefabs/common/BOX") != nullptr; }},
        {"text",
         [] { return resources().LoadAsset<engine::TextAsset>("GameData", "GameData/Levels") != nullptr; }},
        {"sound",
         [] { return resources().LoadAsset<engine::Sound>("GameSound", "sound/bingo/DAUB") != nullptr; }},
        {"sprite with its pixel size",
         [] {
             // The size is checked too, as proof that the image behind the path was really read.
             const auto sprite = resources().LoadAsset<engine::Sprite>("puker", "Sprite/Cards/1_b");
             return sprite != nullptr && sprite->size.x == 150 && sprite->size.y == 210;
         }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.found()) << c.name;
    }
}

TEST_F(ResourceManagerTest, AMissingResourceIsNoneAndOnlyAMissingTemplateIsLogged) {
    // The kind asked for is part of the lookup: the path of an existing template gives no sprite,
    // and silently so. Of the four misses, the template alone has to name its path in the log.
    const struct {
        const char* name;
        std::function<bool()> found;
        bool logged;
    } cases[] = {
        {"missing sprite",
         [] { return resources().LoadAsset<engine::Sprite>("", "Sprite/Cards/99_z") != nullptr; }, false},
        {"missing sound",
         [] { return resources().LoadAsset<engine::Sound>("", "Sound/Bingo/none") != nullptr; }, false},
        {"a template path asked for as a sprite",
         [] { return resources().LoadAsset<engine::Sprite>("", "Prefabs/Common/Box") != nullptr; }, false},
        {"missing template",
         [] { return resources().LoadAsset<engine::Template>("", "Prefabs/Common/NoSuchUI") != nullptr; },
         true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier warning from counting for a later one.
        const LogCapture log;
        EXPECT_FALSE(c.found()) << c.name;
        if (c.logged) {
            EXPECT_NE(log.Text().find("Prefabs/Common/NoSuchUI"), std::string::npos)
                << c.name << ": " << log.Text();
        } else {
            EXPECT_EQ(log.Text(), "") << c.name;
        }
    }
}

} // namespace
