#include "app/sound/SoundType.h"
#include "app/sound/SoundManager.h"

#include "engine/resources/ResourceIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The effect folders, and the folder a call of the sound manager plays its name from.
constexpr std::string_view videoPokerFolder = "Sound/VideoPoker/";
constexpr std::string_view bingoFolder = "Sound/Bingo/";
const std::map<std::string, std::string_view, std::less<>> callFolders{
    {"PlayVideoPokerSound", videoPokerFolder},
    {"PlayBingoSound", bingoFolder},
    {"PlayLoopEffectSound", bingoFolder},
    {"PlayBingo", bingoFolder},
    {"PlayBackGround", "Sound/"},
};

// A use of an entry in the game's code, and the folder that use plays it from.
struct Use {
    std::string where; // file:line, for the message
    std::string field;
    std::string_view folder;
};

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every entry the game's code passes to the sound manager, read from the code itself, so that a
// call that plays a name from a folder holding no such file is found. An entry passed on
// through a table or a return value plays from its game's folder; names completed with a count
// are checked on their own below.
std::vector<Use> UsesInTheCode() {
    const std::regex mention(R"(SoundType::(\w+))");
    const std::regex call(R"((\w+)\(\s*(?:std::string\(\s*)?$)");
    const std::regex completed(R"(^\s*\)\s*\+)");
    std::vector<Use> uses;
    const std::filesystem::path source(ORVANTA_SOURCE_DIR);
    for (const char* top : {"app", "bingo", "poker", "lobby", "tutorials", "monetisation"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / top)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            const std::string text = TextOf(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), mention), end; it != end; ++it) {
                const auto at = static_cast<std::size_t>(it->position());
                const std::string before = text.substr(at < 60 ? 0 : at - 60, at < 60 ? at : 60);
                const std::string after = text.substr(at + static_cast<std::size_t>(it->length()), 20);
                if (std::regex_search(after, completed)) {
                    continue;
                }
                std::string_view folder;
                std::smatch caller;
                if (std::regex_search(before, caller, call) && callFolders.contains(caller[1].str())) {
                    folder = callFolders.find(caller[1].str())->second;
                } else if (std::string_view(top) == "bingo") {
                    folder = bingoFolder;
                } else if (std::string_view(top) == "poker") {
                    folder = videoPokerFolder;
                } else {
                    continue;
                }
                uses.push_back(
                    {std::filesystem::relative(entry.path(), source).string() + ":" +
                         std::to_string(1 +
                                        std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')),
                     (*it)[1], folder});
            }
        }
    }
    return uses;
}

const SoundType::Entry* Entry(std::string_view field) {
    for (const auto& entry : SoundType::All) {
        if (entry.field == field) {
            return &entry;
        }
    }
    return nullptr;
}

class SoundTypeTest : public ::testing::Test {
protected:
    SoundTypeTest() { index.AddRoot(ORVANTA_RESOURCE_DIR); }
    bool HasSound(const std::string& path) const {
        return index.Resolve(path, engine::ResourceKind::Sound).has_value();
    }

    engine::ResourceIndex index;
};

TEST_F(SoundTypeTest, EveryEntryNamesAGeneratedSoundFile) {
    for (const auto& entry : SoundType::All) {
        const std::string text(entry.text);
        bool found = false;
        for (const char* folder : {"Sound/", "Sound/VideoPoker/", "Sound/Bingo/", "Sound/Slots/"}) {
            found = found || HasSound(folder + text);
            for (int count = 0; count <= 4; ++count) {
                found = found || HasSound(folder + text + std::to_string(count));
            }
        }
        EXPECT_TRUE(found) << entry.field << ": no sound file is named " << text;
    }
}

TEST_F(SoundTypeTest, EveryUseFindsItsFileWhereItIsPlayed) {
    const auto uses = UsesInTheCode();
    ASSERT_GT(uses.size(), 50U) << "the game's sound calls are no longer found";
    for (const Use& use : uses) {
        const auto* entry = Entry(use.field);
        if (entry == nullptr) {
            continue; // SoundType::All or Entry
        }
        const std::string path = std::string(use.folder) + std::string(entry->text);
        EXPECT_TRUE(HasSound(path)) << use.where << " plays " << use.field << ": no file for " << path;
    }
}

// The two names completed by their callers with a count: the double-up's 0 to 4 and the
// bingo count's 1 to 4.
TEST_F(SoundTypeTest, CountedSoundsHaveAFileForEveryCount) {
    const struct {
        std::string_view text;
        std::string_view folder;
        int first;
        int last;
    } cases[] = {{SoundType::double_win, videoPokerFolder, 0, 4}, {SoundType::bingo, bingoFolder, 1, 4}};
    for (const auto& c : cases) {
        for (int count = c.first; count <= c.last; ++count) {
            const std::string path = std::string(c.folder) + std::string(c.text) + std::to_string(count);
            EXPECT_TRUE(HasSound(path)) << path;
        }
    }
}

TEST_F(SoundTypeTest, EveryBallHasASpokenCall) {
    for (int ball = 1; ball <= 75; ++ball) {
        const std::string path =
            "Sound/Bingo/numbers/" + SoundManager::GetBallColor(ball) + std::to_string(ball);
        EXPECT_TRUE(HasSound(path)) << path;
    }
}

} // namespace
