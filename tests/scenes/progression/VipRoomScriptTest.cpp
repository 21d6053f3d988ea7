// The program plays the VIP room's purchase from a script, the way a new player would.
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using engine::testing::TempFolder;

TEST(VipRoomScript, ANewPlayerBuysVipFromTheRoomsPromptAndPlaysThere) {
    TempFolder data;
    const std::string script = std::string(ORVANTA_SOURCE_DIR) + "/tests/scenes/progression/vip-room.script";
    // Run inside the data folder, where its pictures land and are cleared away with it.
    const std::string command = "cd '" + data.path.string() +
                                "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                std::string(ORVANTA_BINARY) + " --headless --log-level error --data-dir '" +
                                data.path.string() + "' --script '" + script + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
