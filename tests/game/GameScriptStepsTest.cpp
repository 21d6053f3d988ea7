/*
 * Checks the script steps that fix a poker deal or bingo calls, first the words given to them and
 * then running them. The fixture registers the game's steps in a fresh extension table, so no
 * engine or screen is needed. Word checks return an error text or nothing, while running a step
 * returns a result with a message.
 */
#include "game/GameScriptSteps.h"

#include "engine/script/ScriptExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Words = engine::ScriptExtensions::Words;

class GameScriptStepsTest : public ::testing::Test {
protected:
    GameScriptStepsTest() { AddGameScriptSteps(steps); }
    engine::ScriptExtensions steps;
};

// Bad words are found as the script is read, before anything plays.
TEST_F(GameScriptStepsTest, BadCardsAndBallsAreRefusedWithTheWordAtFault) {
    // No error means the words are accepted. A ten is written 10, so TS is refused, as are
    // lower-case letters. Seven cards pass, so a deal is not limited to five, and the ball limits
    // 1 and 75 are included.
    const struct {
        const char* command;
        Words words;
        std::optional<std::string> error;
    } cases[] = {
        {"fix-deal", {"AS", "10H", "KD", "2C", "Joker"}, std::nullopt},
        {"fix-deal", {"JS", "QS", "KS", "AS", "9S", "4D", "7C"}, std::nullopt},
        {"fix-deal", {}, "expected: fix-deal CARD..."},
        {"fix-deal", {"1S"}, "1S is not a card"},
        {"fix-deal", {"TS"}, "TS is not a card"},
        {"fix-deal", {"AX"}, "AX is not a card"},
        {"fix-deal", {"as"}, "as is not a card"},
        {"fix-deal", {"AS", "KH", "AS"}, "AS is given twice"},
        {"fix-calls", {"1", "75", "40"}, std::nullopt},
        {"fix-calls", {}, "expected: fix-calls NUMBER..."},
        {"fix-calls", {"0"}, "0 is not a ball from 1 to 75"},
        {"fix-calls", {"76"}, "76 is not a ball from 1 to 75"},
        {"fix-calls", {"7.5"}, "7.5 is not a ball from 1 to 75"},
        {"fix-calls", {"12", "12"}, "12 is given twice"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steps.CheckWords(c.command, c.words), c.error) << c.command << " " << c.words.size();
    }
}

TEST_F(GameScriptStepsTest, WithNoScreenOpenTheStepsSaySo) {
    // The words are valid in both calls, so the message can only come from the missing screen or
    // round.
    EXPECT_EQ(steps.Run("fix-deal", {"AS"}).message, "no poker screen is open");
    EXPECT_EQ(steps.Run("fix-calls", {"7"}).message, "no bingo round is open");
}

} // namespace
