/*
 * Checks where the game's data is kept and how that folder is opened. Choose works on plain
 * strings, so the order of preference can be tested without touching the environment;
 * ChooseFromEnvironment is tested with a real variable. Open then creates the folder or refuses
 * the path, using a temporary folder as root.
 */
#include "engine/os/DataFolder.h"
#include "support/TestEngine.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TempFolder;

namespace {

TEST(DataFolder, ChoosesTheOverrideThenXdgDataHomeThenHome) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME, while a relative override is
    // taken from the current directory. The override is used as it stands, without the game's name
    // added. With nothing set the path is empty, which Open refuses.
    const struct {
        const char* overridePath;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"", "/data", "/home/ana", "/data/orvanta"},
        {"", "", "/home/ana", "/home/ana/.local/share/orvanta"},
        {"", "relative/data", "/home/ana", "/home/ana/.local/share/orvanta"},
        {"/games/orvanta-two", "/data", "/home/ana", "/games/orvanta-two"},
        {"saves", "/data", "/home/ana", std::filesystem::current_path() / "saves"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::Choose(c.overridePath, c.xdgDataHome, c.home, "orvanta"), c.expected)
            << "override \"" << c.overridePath << "\", XDG_DATA_HOME \"" << c.xdgDataHome << "\", HOME \""
            << c.home << "\"";
    }
}

TEST(DataFolder, ReadsXdgDataHomeFromTheEnvironment) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(DataFolder::ChooseFromEnvironment("", "orvanta"), "/somewhere/data/orvanta");
    if (previous) {
        setenv("XDG_DATA_HOME", previous->c_str(), 1);
    } else {
        // An unset variable is removed again, since setting it to "" would leave it present.
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(DataFolder, OpenCreatesAMissingFolderPrivateToThePlayer) {
    TempFolder root;
    const std::filesystem::path path = root.path / "share" / "orvanta";
    const auto folder = DataFolder::Open(path);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Path(), path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Exactly owner_all: neither group nor others may have any access.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(DataFolder::Open(path).has_value()) << "an existing folder is used as it is";
}

TEST(DataFolder, OpenRefusesWhatCannotBeAFolder) {
    TempFolder root;
    root.Write("file", "not a folder");
    EXPECT_FALSE(DataFolder::Open(root.path / "file").has_value());
    // A parent that is a regular file makes creating the folder fail, which must end in an empty
    // result.
    EXPECT_FALSE(DataFolder::Open(root.path / "file" / "below").has_value());
    EXPECT_FALSE(DataFolder::Open("").has_value());
}

} // namespace
