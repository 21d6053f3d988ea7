// The program plays speed bingo from the terms gate through the lobby, the bet screen and the
// power-up shop to a round and its summary, from a script, the way a player would.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using engine::testing::TempFolder;

TEST(SpeedBingoScript, FromTheTermsGateThroughTheShopToARoundAndContinue) {
    TempFolder data;
    const std::string script =
        std::string(ORVANTA_SOURCE_DIR) + "/tests/scenes/bingo/speed-bingo-round.script";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                                ORVANTA_BINARY + " --headless --log-level error --seed 7 --data-dir '" +
                                data.path.string() + "' --script '" + script + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
