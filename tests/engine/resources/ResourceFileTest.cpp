/*
 * Checks the size limit and the failure result of ResourceFile::ReadText. Files are written to a
 * temporary folder and read back as optional text, while the log is captured to see what was
 * reported.
 */
#include "engine/resources/ResourceFile.h"

#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::ResourceFile;
using engine::testing::LogCapture;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

namespace {

TEST(ResourceFile, OversizedFileWasReadWhole) {
    const struct {
        std::uintmax_t size;
        bool read;
    } cases[] = {{0, true},
                 {1, true},
                 {ResourceFile::maxTextBytes, true},
                 {ResourceFile::maxTextBytes + 1, false},
                 {2 * ResourceFile::maxTextBytes, false}};
    // The limit itself is still allowed: maxTextBytes is read and one byte more is refused. An
    // empty file is a success with empty text, unlike an unreadable one, which gives no value.
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("GameData/Table.json", std::string(c.size, 'x'));
        // Fresh for each size, so the log holds messages about this file alone.
        LogCapture log;
        const auto text = ResourceFile::ReadText(folder.path / "GameData/Table.json", "Text resource");
        EXPECT_EQ(text.has_value(), c.read) << c.size;
        if (c.read) {
            EXPECT_EQ(text->size(), c.size);
            EXPECT_EQ(log.Text(), "");
        } else {
            EXPECT_THAT(log.Text(),
                        HasSubstr("Text resource " + (folder.path / "GameData/Table.json").string() +
                                  " holds " + std::to_string(c.size) +
                                  " bytes, more than the 4 MiB a resource may hold; it is not read"));
        }
    }
}

TEST(ResourceFile, AFileThatCannotBeReadIsNone) {
    TempFolder folder;
    LogCapture log;
    EXPECT_EQ(ResourceFile::ReadText(folder.path / "Missing.json", "Text resource"), std::nullopt);
    EXPECT_EQ(ResourceFile::ReadText(folder.path, "Text resource"), std::nullopt) << "a folder";
    EXPECT_THAT(log.Text(), HasSubstr("could not be read"));
}

} // namespace
