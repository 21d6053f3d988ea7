#include "engine/backend/RendererChoice.h"
#include "support/LogCapture.h"
#include "support/RunningProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::RendererChoice;
using engine::testing::LogCapture;
using engine::testing::RunningProgram;
using engine::testing::TempFolder;
using Renderer = RendererChoice::Renderer;

namespace {

const std::vector<Renderer> bothInTurn{Renderer::Accelerated, Renderer::Software};
const std::vector<Renderer> softwareOnly{Renderer::Software};

// What each start tries: drivers without a display, SDL's software hint and a kept verdict for
// the same video driver skip GL; a verdict for another driver, or a damaged one, does not.
TEST(RendererChoice, OrderFollowsTheDriverTheHintAndTheKeptVerdict) {
    struct Case {
        const char* videoDriver;
        const char* hint;
        const char* verdict; // the file's text; none when null
        std::vector<Renderer> order;
        bool warned;
    };
    const Case cases[] = {
        {"x11", "", nullptr, bothInTurn, false},
        {"wayland", "", nullptr, bothInTurn, false},
        {"offscreen", "", nullptr, softwareOnly, false},
        {"dummy", "", nullptr, softwareOnly, false},
        {"x11", "software", nullptr, softwareOnly, false},
        {"x11", "SOFTWARE", nullptr, softwareOnly, false},
        {"x11", "opengl", nullptr, bothInTurn, false},
        {"x11", "", "x11 software-gl\n", softwareOnly, false},
        {"x11", "", "x11 software-gl", softwareOnly, false},
        {"wayland", "", "x11 software-gl\n", bothInTurn, false},
        {"x11", "", "", bothInTurn, true},
        {"x11", "", "x11", bothInTurn, true},
        {"x11", "", "x11 software", bothInTurn, true},
        {"x11", "", " software-gl", bothInTurn, true},
        {"x11", "", "x11 x11 software-gl", bothInTurn, true},
        {"x11", "", "\x01\xff\x00garbage", bothInTurn, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.videoDriver) + " hint '" + test.hint + "' verdict '" +
                     (test.verdict != nullptr ? test.verdict : "(none)") + "'");
        TempFolder data;
        if (test.verdict != nullptr) {
            data.Write(std::string(RendererChoice::FileName), test.verdict);
        }
        LogCapture log;
        EXPECT_EQ(RendererChoice(data.path).Order(test.videoDriver, test.hint), test.order);
        EXPECT_EQ(log.Text().find("is not a renderer verdict") != std::string::npos, test.warned)
            << log.Text();
    }
}

// The verdict found at one start holds at the next, for that video driver only, and a huge
// file is refused rather than read whole.
TEST(RendererChoice, VerdictFoundOnceHoldsAtLaterStarts) {
    TempFolder data;
    RendererChoice(data.path).RememberSoftwareGl("x11");
    EXPECT_EQ(RendererChoice(data.path).Order("x11", ""), softwareOnly);
    EXPECT_EQ(RendererChoice(data.path).Order("wayland", ""), bothInTurn);

    data.Write(std::string(RendererChoice::FileName), "x11 software-gl" + std::string(1 << 20, '\n'));
    LogCapture log;
    EXPECT_EQ(RendererChoice(data.path).Order("x11", ""), bothInTurn);
    EXPECT_NE(log.Text().find("is not a renderer verdict"), std::string::npos);
}

// A window without a display draws with the software renderer and never maps a GL library
// (each one costs start-up time and tens of megabytes that stay mapped).
TEST(RendererChoice, WindowWithoutDisplayLoadsNoGl) {
    TempFolder data;
    RunningProgram game(data.path, {"--log-level", "info"});
    ASSERT_TRUE(game.WaitForLine("Playing in a window")) << game.Errors();
    std::ifstream maps("/proc/" + std::to_string(game.Pid()) + "/maps");
    std::vector<std::string> glLibraries;
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"libGL", "libEGL", "_dri.so", "libLLVM", "libgallium"}) {
            if (line.find(library) != std::string::npos) {
                glLibraries.push_back(line.substr(line.rfind(' ') + 1));
            }
        }
    }
    kill(game.Pid(), SIGTERM);
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_TRUE(glLibraries.empty()) << glLibraries.front();
    EXPECT_NE(game.Errors().find("Drawing with the software renderer"), std::string::npos) << game.Errors();
    EXPECT_EQ(game.Errors().find("did not start"), std::string::npos) << game.Errors();
}

} // namespace
