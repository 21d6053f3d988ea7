// The real program over the game's resources with one file made hostile: a number beyond the
// range of a double, nesting 100,000 deep or 100 MB of siblings. It starts and plays, or it
// stops at once with status 1 and says why.
#include "support/TestEngine.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

using engine::testing::TempFolder;

namespace {

// Runs the built program as a child process over a copy of the resources and judges it from
// outside, by its exit status and by what it wrote to stderr. The copy is made once, before the
// tests. For each row of the case table PlayWith overwrites one file in it, runs the program to
// its end and writes the old bytes back. Rows can share the copy because of that last step: each
// run meets a single damaged file.
const char* lobby = "Prefabs/OrvantaVP/VideoPokerTypeSelect.prefab";

// Reaches the bingo bet screen, which reads the level table.
const char* betScreenScript = R"(wait 0.5
click Canvas/UIRoot/WelcomeUI/Content/Accept
wait 6
click Canvas/UIRoot/ConsentForm/Content/Refuse
wait 2.5
click Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No
wait 1
click Canvas/UIRoot/VideoPokerTypeSelect/Bottom/SpecialBingo
wait 1.5
expect Canvas/UIRoot/BingoYaZhuUI active true
)";

// At a depth of 100,000 the brackets take about 200 KB, well under the 4 MiB limit named in the
// case table, so it is the nesting and not the size that gets the file refused.
std::string Nested(const std::string& head, std::size_t depth) {
    return head + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// About 100 MB of sibling objects under one root.
std::string HugeTemplate() {
    const std::string sibling = R"({"name": "c", "active": true, "rect": {"size": [1, 1]}},)";
    std::string text = R"({"name": "VideoPokerTypeSelect", "children": [)";
    text.reserve(100 << 20);
    // A sibling is 56 bytes with its closing comma, so about 1.87 million of them are added. The
    // object added after the loop has no comma, which keeps the list valid JSON.
    while (text.size() < (100 << 20)) {
        text += sibling;
    }
    return text + R"({"name": "c"}]})";
}

// Binary mode keeps the bytes as they are, so a file read here can be written back unchanged. A
// file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class HostileResources : public ::testing::Test {
protected:
    struct Run {
        int status = -1;
        std::string errors;
    };

    static void SetUpTestSuite() {
        std::filesystem::copy(ORVANTA_RESOURCE_DIR, resources().path,
                              std::filesystem::copy_options::recursive);
    }

    static TempFolder& resources() {
        static TempFolder folder;
        return folder;
    }

    // Plays with `file` holding `text`, then puts the shipped file back.
    Run PlayWith(const std::string& file, const std::string& text, bool toTheBetScreen) const {
        const std::string shipped = Read(resources().path / file);
        resources().Write(file, text);
        // A new data folder for each run, so nothing saved by one run reaches the next; the script
        // counts on meeting the welcome screen first.
        TempFolder data;
        data.Write("bet.script", betScreenScript);
        const auto errorFile = data.path / "stderr.txt";
        const std::string run = toTheBetScreen ? "--script '" + (data.path / "bet.script").string() + "'"
                                               : std::string("--frames 60");
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " ORVANTA_BINARY
                                    " --headless --resources '" +
                                    resources().path.string() + "' --data-dir '" + data.path.string() + "' " +
                                    run + " 2>'" + errorFile.string() + "'";
        const int status = std::system(command.c_str());
        resources().Write(file, shipped);
        // A program killed by a signal gives -1 here, or 128 plus the signal number when the shell
        // reports the death itself. Neither can be mistaken for the expected 0 or 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(errorFile)};
    }
};

TEST_F(HostileResources, HostileFileAbortedOrStalledTheProgram) {
    const std::string deep = Nested(R"({"name": "L", "components": [{"type": "Image", "color": )", 100'000);
    const struct {
        const char* name;
        const char* file;
        std::string text;
        bool toTheBetScreen;
        int status;
        // Part of the text expected in stderr. The byte counts from 1 and is the last digit of the
        // number: in {"a": 1e400} the number starts at byte 7 and ends at byte 11.
        const char* logged;
    } cases[] = {
        {"settings with a number beyond a double", "Settings.json", R"({"a": 1e400})", false, 0,
         "Settings.json is not readable JSON at byte 11 (number overflow parsing '1e400'); using the "
         "built-in "
         "defaults"},
        {"level table with a number beyond a double", "GameData/GameLevelData.json", R"({"1": 1e400})", true,
         0,
         "The bingo level table GameData/GameLevelData is not readable JSON at byte 11 (number overflow "
         "parsing '1e400'); it counts as missing"},
        {"loading screen with a number beyond a double", "Prefabs/Common/LoadingUI.prefab",
         R"({"name": "LoadingUI", "scale": [1e400, 1]})", true, 0,
         "LoadingUI.prefab is not readable JSON at byte 37"},
        {"sprite border with a number beyond a double", "Sprite/UI/panel.sprite",
         R"({"border": [1e400, 0, 0, 0]})", true, 0, "panel.sprite is not readable JSON at byte 17"},
        {"lobby with a number beyond a double", lobby, R"({"name": "L", "scale": [1e400, 1]})", false, 1,
         "Orvanta cannot start without the template prefabs/orvantavp/videopokertypeselect"},
        {"lobby nested 100,000 deep", lobby, deep, false, 1,
         "VideoPokerTypeSelect.prefab is not readable JSON (lists and objects nest deeper than 512)"},
        {"lobby of 100 MB", lobby, HugeTemplate(), false, 1,
         "more than the 4 MiB a resource may hold; it is not read"},
        {"scene nested 100,000 deep", "Scenes/Main.prefab", deep, false, 1,
         "The scene template Scenes/Main is missing or unreadable; nothing to play"},
    };
    for (const auto& c : cases) {
        const Run run = PlayWith(c.file, c.text, c.toTheBetScreen);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.logged), std::string::npos) << c.name << ": " << run.errors;
        // A run that stops may write two lines at most, so the reason is not buried under
        // follow-up errors.
        if (c.status != 0) {
            EXPECT_LE(std::count(run.errors.begin(), run.errors.end(), '\n'), 2)
                << c.name << ": " << run.errors;
        }
    }
}

} // namespace
