// The program plays a whole speed bingo round from a script, the way a player would.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using engine::testing::TempFolder;

TEST(SpeedBingoScript, ARoundFromStartUpToContinuePlaysThrough) {
    TempFolder data;
    const std::string script =
        std::string(ORVANTA_SOURCE_DIR) + "/tests/scenes/bingo/speed-bingo-round.script";
    const std::string command =
        std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + ORVANTA_BINARY +
        " --headless --log-level error --scene Scenes/SpeedBingo --seed 7 --data-dir '" + data.path.string() +
        "' --script '" + script + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
