#include "app/sound/SoundType.h"
#include "app/sound/SoundManager.h"

#include "engine/resources/ResourceIndex.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// How the game plays an entry, which decides the folder (and suffixes) of its files.
enum class Use {
    Music,         // "Sound/" + text
    VideoPoker,    // "Sound/VideoPoker/" + text
    Bingo,         // "Sound/Bingo/" + text
    Both,          // either effect folder, depending on the screen
    DoubleUpCount, // "Sound/VideoPoker/" + text + the double-up count 0 to 4
    BingoCount,    // "Sound/Bingo/" + text + the count 1 to 4
    Slots,         // played by nothing; generated below "Sound/Slots/"
};

struct Row {
    std::string_view field;
    Use use;
};

constexpr Row rows[] = {
    {"VP_Background", Use::Music},
    {"Bingo_Background", Use::Music},
    {"collectBingo", Use::Bingo},
    {"collect_now", Use::VideoPoker},
    {"click", Use::Both},
    {"card_flip", Use::VideoPoker},
    {"typeWriter", Use::Both},
    {"clickBet1", Use::VideoPoker},
    {"clickBet5", Use::VideoPoker},
    {"hold_card", Use::VideoPoker},
    {"may_win", Use::VideoPoker},
    {"win", Use::VideoPoker},
    {"mega_win", Use::VideoPoker},
    {"big_win", Use::VideoPoker},
    {"super_win", Use::VideoPoker},
    {"double_win", Use::DoubleUpCount},
    {"freeride", Use::VideoPoker},
    {"multi_level", Use::VideoPoker},
    {"go321", Use::Bingo},
    {"add_time", Use::Bingo},
    {"bad_daub", Use::Bingo},
    {"bonus_get", Use::Bingo},
    {"close_menu", Use::Bingo},
    {"daub", Use::Bingo},
    {"daub_coin", Use::Bingo},
    {"daub_events", Use::Bingo},
    {"daub_xp", Use::Bingo},
    {"daub_chest", Use::Bingo},
    {"daub_wrong", Use::Bingo},
    {"gem_move", Use::Bingo},
    {"last15", Use::Bingo},
    {"last10_1", Use::Bingo},
    {"last10_2", Use::Bingo},
    {"next_ball", Use::Bingo},
    {"open_chest", Use::Bingo},
    {"powerup_charge", Use::Bingo},
    {"powerup_use", Use::Bingo},
    {"ready_go", Use::Bingo},
    {"rocket", Use::Bingo},
    {"round_over", Use::Bingo},
    {"cooldown", Use::Bingo},
    {"level_up", Use::Bingo},
    {"blackout", Use::Bingo},
    {"bingo", Use::BingoCount},
    {"slots_of5akind", Use::Slots},
    {"slots_back_game", Use::Slots},
    {"slots_button_spin", Use::Slots},
    {"slots_big_win", Use::Slots},
    {"slots_bonus_get", Use::Slots},
    {"slots_chest_open", Use::Slots},
    {"slots_click_sound", Use::Slots},
    {"slots_double_flip", Use::Slots},
    {"slots_double_win", Use::Slots},
    {"slots_double_lost", Use::Slots},
    {"slots_fly", Use::Slots},
    {"slots_free_spin", Use::Slots},
    {"slots_gem_get", Use::Slots},
    {"slots_get_chest", Use::Slots},
    {"slots_level_up", Use::Slots},
    {"slots_puzzle", Use::Slots},
    {"slots_puzzle_click", Use::Slots},
    {"slots_reel_stop", Use::Slots},
    {"slots_wild3", Use::Slots},
    {"slots_light", Use::Slots},
    {"slots_puzzle_comp", Use::Slots},
    {"slots_quick_roll", Use::Slots},
    {"slots_spin2", Use::Slots},
    {"slots_Bigwin2", Use::Slots},
    {"slots_light_off", Use::Slots},
    {"slots_light_on", Use::Slots},
};

std::vector<std::string> InFolder(std::string_view folder, std::string_view text,
                                  std::initializer_list<int> counts = {}) {
    const std::string base = std::string(folder) + std::string(text);
    if (counts.size() == 0) {
        return {base};
    }
    std::vector<std::string> paths;
    for (const int count : counts) {
        paths.push_back(base + std::to_string(count));
    }
    return paths;
}

std::vector<std::string> PathsOf(std::string_view text, Use use) {
    switch (use) {
    case Use::Music:
        return InFolder("Sound/", text);
    case Use::VideoPoker:
        return InFolder("Sound/VideoPoker/", text);
    case Use::Bingo:
        return InFolder("Sound/Bingo/", text);
    case Use::Both:
        return {InFolder("Sound/VideoPoker/", text)[0], InFolder("Sound/Bingo/", text)[0]};
    case Use::DoubleUpCount:
        return InFolder("Sound/VideoPoker/", text, {0, 1, 2, 3, 4});
    case Use::BingoCount:
        return InFolder("Sound/Bingo/", text, {1, 2, 3, 4});
    case Use::Slots:
        return InFolder("Sound/Slots/", text);
    }
    return {};
}

class SoundTypeTest : public ::testing::Test {
protected:
    SoundTypeTest() { index.AddRoot(ORVANTA_RESOURCE_DIR); }
    bool HasSound(const std::string& path) const {
        return index.Resolve(path, engine::ResourceKind::Sound).has_value();
    }

    engine::ResourceIndex index;
};

TEST_F(SoundTypeTest, TheTableHoldsTheSeventyEntriesInOrder) {
    ASSERT_EQ(std::size(rows), SoundType::All.size());
    for (std::size_t i = 0; i < SoundType::All.size(); ++i) {
        EXPECT_EQ(SoundType::All[i].field, rows[i].field) << "entry " << i;
    }
}

TEST_F(SoundTypeTest, EveryEntryNamesAGeneratedSoundFileWhereItIsPlayed) {
    for (std::size_t i = 0; i < SoundType::All.size(); ++i) {
        for (const std::string& path : PathsOf(SoundType::All[i].text, rows[i].use)) {
            EXPECT_TRUE(HasSound(path)) << SoundType::All[i].field << ": no file for " << path;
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
