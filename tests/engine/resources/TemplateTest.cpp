/*
 * Writes prefab files into a temporary folder, makes that folder the root of a resource index and
 * loads them as templates, to pin down which text the loader takes and which it refuses. A refused
 * file must come back as a null pointer together with a short log entry that names the file and
 * the reason. The second test sits exactly on the size and nesting limits that cases of the first
 * one overstep, so the pair holds those limits from both sides.
 */
#include "engine/resources/Template.h"

#include "engine/json/Json.h"
#include "engine/resources/ResourceFile.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

namespace {

Resources Over(const TempFolder& folder) {
    ResourceIndex index;
    index.AddRoot(folder.path);
    return Resources(std::move(index));
}

// Each file is written as the template Prefabs/Hostile and refused with one line, as a missing
// one would be, instead of stopping the game or stalling it.
TEST(Template, HostileTemplateFileAbortedOrStalledTheGame) {
    const std::string deep(100'000, '[');
    const std::string closed(100'000, ']');
    const std::string padding(ResourceFile::maxTextBytes, ' ');
    const struct {
        const char* name;
        std::string text;
        // Byte positions count from 1: the number 1e400 ends at byte 29, and the text cut after 9
        // bytes fails at byte 10, one past its end.
        const char* logged;
    } cases[] = {
        {"a number beyond a double", R"({"name": "T", "scale": [1e400, 1]})",
         "is not readable JSON at byte 29 (number overflow parsing '1e400'); it was ignored"},
        {"a field nested 100,000 deep",
         R"({"name": "T", "components": [{"type": "Image", "color": )" + deep + closed + "}]}",
         "is not readable JSON (lists and objects nest deeper than 512); it was ignored"},
        {"children nested 100,000 deep",
         [] {
             // A level opens an object and a list, so 256 levels already use up the 512 allowed.
             // At 29 bytes a level the whole text is about 2.9 MB, below the 4 MiB limit, so it is
             // the nesting that refuses it and not the size.
             std::string text;
             for (int level = 0; level < 100'000; ++level) {
                 text += R"({"name": "N", "children": [)";
             }
             for (int level = 0; level < 100'000; ++level) {
                 text += "]}";
             }
             return text;
         }(),
         "is not readable JSON (lists and objects nest deeper than 512); it was ignored"},
        {"one byte over 4 MiB", "{" + padding.substr(0, padding.size() - 1) + "}",
         "holds 4194305 bytes, more than the 4 MiB a resource may hold; it is not read"},
        {"cut short", R"({"name": )", "is not readable JSON at byte 10 (parse error at line 1, column 10"},
        {"not an object", "[1]", "is not a JSON object and was ignored"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("Prefabs/Hostile.prefab", c.text);
        Resources resources = Over(folder);
        LogCapture log;
        EXPECT_EQ(resources.Load<Template>("Prefabs/Hostile"), nullptr) << c.name;
        EXPECT_THAT(log.Text(), HasSubstr("Template " + (folder.path / "Prefabs/Hostile.prefab").string()))
            << c.name;
        EXPECT_THAT(log.Text(), HasSubstr(c.logged)) << c.name;
        // Some of these inputs are megabytes long, so this bound fails if the log quotes the
        // file's text.
        EXPECT_LT(log.Text().size(), 600U) << c.name;
    }
}

TEST(Template, AFileOfTheLargestSizeNestedToTheLimitIsRead) {
    const std::size_t depth = Json::maxDepth - 1; // the root object is one level
    std::string text = R"({"name": "T", "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
    // The spaces go in after the opening brace, where JSON allows them, and bring the text to
    // exactly maxTextBytes.
    text.insert(1, std::string(ResourceFile::maxTextBytes - text.size(), ' '));
    TempFolder folder;
    folder.Write("Prefabs/Largest.prefab", text);
    Resources resources = Over(folder);
    const auto loaded = resources.Load<Template>("Prefabs/Largest");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->root["name"], "T");
}

} // namespace
