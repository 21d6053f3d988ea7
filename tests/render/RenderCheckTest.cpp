// Runs the real program under SDL's offscreen driver and checks the pictures it saves. The
// pictures stay in <build>/render-checks for a person to look at.
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

using engine::testing::TempFolder;

namespace {

const std::filesystem::path checks = std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

int RunGame(const std::string& arguments, const std::filesystem::path& data) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                                ORVANTA_BINARY + " --headless --log-level error --data-dir '" +
                                data.string() + "' " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded != nullptr) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { SDL_FreeSurface(surface); }

    // The colour at a point given with y up, like screen space.
    SDL_Color At(int x, int yUp) const {
        const auto* pixels = static_cast<const Uint8*>(surface->pixels);
        const Uint8* p = pixels + (surface->h - 1 - yUp) * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // How many pixels of a rectangle are nearly white: text and card faces.
    int BrightPixels(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const SDL_Color c = At(x, y);
                count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        }
        return count;
    }
};

// A player who has been through the tutorials before, so the lobby shows no guide.
void StoreTutorialsDone(const std::filesystem::path& data) {
    auto opened = engine::PreferenceStore::Open(data);
    for (const char* key : {"VideoPokersLineKey", "SpecialBingoLineKey", "VideoBingoLineKey"}) {
        opened.store->SetInt(key, 1);
    }
    opened.store->SetString("touritstGuideData", R"({"3":1})");
}

class RenderCheck : public ::testing::Test {
protected:
    RenderCheck() {
        std::filesystem::create_directories(checks);
        StoreTutorialsDone(data.path);
    }
    TempFolder data;
};

TEST_F(RenderCheck, DemoSceneShowsWidgetsTextAndCards) {
    const auto file = checks / "demo.png";
    ASSERT_EQ(RunGame("--scene Scenes/Demo --seconds 2 --screenshot '" + file.string() + "'", data.path), 0);
    const Picture picture(file);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_EQ(picture.surface->w, 1334);
    EXPECT_EQ(picture.surface->h, 750);
    EXPECT_GT(picture.BrightPixels(480, 680, 860, 730), 300) << "the title is drawn";
    EXPECT_GT(picture.BrightPixels(70, 60, 130, 160), 2000) << "the ace of spades shows its white face";
}

TEST_F(RenderCheck, TermsGateAndLoadingScreenAreLegible) {
    const auto gate = checks / "terms-gate.png";
    ASSERT_EQ(RunGame("--seconds 1 --screenshot '" + gate.string() + "'", data.path), 0);
    {
        const Picture picture(gate);
        ASSERT_NE(picture.surface, nullptr);
        EXPECT_GT(picture.BrightPixels(380, 420, 960, 500), 1000) << "the gate's text is drawn";
    }
    const auto script = data.path / "accept.script";
    const auto loading = checks / "loading.png";
    std::ofstream(script) << "wait 0.5\nclick Canvas/UIRoot/WelcomeUI/Content/Accept\nwait 1\nscreenshot \""
                          << loading.string() << "\"\n";
    ASSERT_EQ(RunGame("--script '" + script.string() + "'", data.path), 0);
    const Picture picture(loading);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_GT(picture.BrightPixels(560, 120, 780, 150), 200) << "the percentage is drawn";
    const SDL_Color fill = picture.At(300, 195);
    EXPECT_GT(fill.g, fill.r + 40) << "the bar has begun to fill with green";
}

// A player's tour of the lobby: in from the terms gate, across to the last page, a room
// (whose table is not built yet, so the lobby stays) and the quit dialog.
TEST_F(RenderCheck, LobbyPagesAndQuitDialogAreLegible) {
    const auto first = checks / "lobby-first.png";
    const auto last = checks / "lobby-last.png";
    const auto quit = checks / "lobby-quit.png";
    const std::string page = "Canvas/UIRoot/VideoPokerTypeSelect";
    const std::string swipe = "drag " + page + "/Content/GameSelect -400 0\nwait 0.6\n";
    const auto script = data.path / "lobby.script";
    std::ofstream(script) << "wait 0.5\nclick Canvas/UIRoot/WelcomeUI/Content/Accept\nwait 3.5\n"
                          << "click Canvas/UIRoot/ConsentForm/Content/Refuse\nwait 0.5\n"
                          << "expect " << page << "/TopBar/Coin/Count text 5,000\n"
                          << "screenshot \"" << first.string() << "\"\n"
                          << swipe << swipe << swipe << swipe << "wait 0.3\n"
                          << "expect " << page
                          << "/Content/GameSelect/Viewport/Content/Page5/Tile7/back active true\n"
                          << "screenshot \"" << last.string() << "\"\n"
                          << "key back\nwait 0.5\n"
                          << "expect Canvas/UIRoot/QuitUI active true\n"
                          << "screenshot \"" << quit.string() << "\"\n";
    ASSERT_EQ(RunGame("--script '" + script.string() + "'", data.path), 0);

    const Picture firstPage(first);
    ASSERT_NE(firstPage.surface, nullptr);
    EXPECT_GT(firstPage.BrightPixels(520, 690, 620, 720), 150) << "the balance is drawn in the top bar";
    EXPECT_GT(firstPage.BrightPixels(330, 20, 600, 60), 300) << "the bingo buttons are labelled";
    EXPECT_GT(firstPage.BrightPixels(80, 540, 130, 590), 30) << "the first tile shows its number";
    const SDL_Color firstDot = firstPage.At(587, 153);
    EXPECT_GT(firstDot.r, 200) << "the marker stands on the first dot";

    const Picture lastPage(last);
    ASSERT_NE(lastPage.surface, nullptr);
    const SDL_Color lock = lastPage.At(803, 272);
    EXPECT_GT(lock.r, 180) << "a lock covers room 39";
    EXPECT_GT(lock.g, 120);
    EXPECT_LT(lock.b, 90);
    const SDL_Color lastDot = lastPage.At(747, 153);
    EXPECT_GT(lastDot.r, 200) << "the marker stands on the last dot";

    const Picture dialog(quit);
    ASSERT_NE(dialog.surface, nullptr);
    EXPECT_GT(dialog.BrightPixels(400, 440, 930, 470), 400) << "the question is drawn";
    EXPECT_GT(dialog.BrightPixels(470, 330, 570, 360), 100) << "the Yes button is labelled";
}

TEST_F(RenderCheck, DemoSceneShowsTheGameWidgetsAndRecyclesTheColumnWhenDragged) {
    const auto before = checks / "widget-demo.png";
    const auto after = checks / "widget-demo-dragged.png";
    const auto script = data.path / "widgets.script";
    std::ofstream(script) << "wait 2\nscreenshot \"" << before.string()
                          << "\"\ndrag WidgetDemo/GameWidgets/Column 0 130\nwait 0.5\n"
                             "expect WidgetDemo/GameWidgets/Column/Row/Label text Item 5\nscreenshot \""
                          << after.string() << "\"\n";
    ASSERT_EQ(RunGame("--scene Scenes/Demo --script '" + script.string() + "'", data.path), 0);
    const Picture picture(before);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_GT(picture.BrightPixels(375, 200, 465, 390), 300) << "the column's item labels are drawn";
    const SDL_Color ellipse = picture.At(780, 340);
    EXPECT_GT(ellipse.r, ellipse.g + 80) << "the round image is filled at its centre";
    const SDL_Color corner = picture.At(738, 313);
    EXPECT_LT(corner.r, 120) << "and not in its rectangle's corner";
    int gold = 0;
    for (int x = 360; x < 640; ++x) {
        for (int y = 600; y < 670; ++y) {
            const SDL_Color c = picture.At(x, y);
            gold += c.r > 200 && c.g > 150 && c.b < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 200) << "the chart line is drawn between the title and the slider";
}

// A new player's tutorial round from the terms gate, played from the script beside this test,
// with its pictures saved among the render checks.
TEST(RenderCheckTutorial, TheVideoPokerTutorialStepsAreLegible) {
    std::filesystem::create_directories(checks);
    TempFolder fresh;
    std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/tests/render/video-poker-tutorial.script");
    std::stringstream text;
    text << in.rdbuf();
    const auto script = fresh.path / "tutorial.script";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("screenshot "),
                                                "screenshot " + checks.string() + "/");
    ASSERT_EQ(RunGame("--script '" + script.string() + "'", fresh.path), 0);

    const auto gold = [](SDL_Color c) { return c.r > 200 && c.g > 120 && c.b < 110; };
    const Picture offer(checks / "tutorial-0-offer.png");
    ASSERT_NE(offer.surface, nullptr);
    EXPECT_GT(offer.BrightPixels(560, 360, 1100, 420), 800) << "the offer is typed out";
    const Picture room(checks / "tutorial-1-room.png");
    ASSERT_NE(room.surface, nullptr);
    const SDL_Color ring = room.At(66, 502);
    EXPECT_TRUE(gold(ring)) << "a frame around room tile 1: " << int(ring.r) << "," << int(ring.g) << ","
                            << int(ring.b);
    const SDL_Color framed = room.At(208, 440);
    const SDL_Color dimmed = room.At(514, 440);
    EXPECT_GT(framed.r + framed.g + framed.b, 2 * (dimmed.r + dimmed.g + dimmed.b)) << "the rest is dimmed";
    for (const char* step : {"tutorial-2-deal.png", "tutorial-3-draw.png"}) {
        const Picture table(checks / step);
        ASSERT_NE(table.surface, nullptr) << step;
        const SDL_Color edge = table.At(1205, 44);
        EXPECT_TRUE(gold(edge)) << step << ": a frame around the Deal/Draw button: " << int(edge.r) << ","
                                << int(edge.g) << "," << int(edge.b);
        EXPECT_GT(table.BrightPixels(1225, 30, 1310, 60), 150) << step << ": the button shows through";
    }
    const Picture end(checks / "tutorial-4-end.png");
    ASSERT_NE(end.surface, nullptr);
    EXPECT_GT(end.BrightPixels(520, 360, 1060, 480), 800) << "the closing message is typed out";
}

} // namespace

namespace {

// The older multi-strike screen's round, played by clicks from the script beside its scene tests,
// with its picture in the middle of the climb saved among the render checks.
TEST(RenderCheckMultiStrike, TheClimbIsLegible) {
    std::filesystem::create_directories(checks);
    TempFolder fresh;
    std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/tests/scenes/legacy/multi-strike.script");
    std::stringstream text;
    text << in.rdbuf();
    const auto script = fresh.path / "multi-strike.script";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("screenshot "),
                                                "screenshot " + checks.string() + "/");
    ASSERT_EQ(
        RunGame("--scene Scenes/Legacy/MultiStrike --seed 2 --script '" + script.string() + "'", fresh.path),
        0);
    const Picture climb(checks / "multi-strike-climb.png");
    ASSERT_NE(climb.surface, nullptr);
    EXPECT_EQ(climb.surface->w, 1334);
    EXPECT_EQ(climb.surface->h, 750);
    EXPECT_GT(climb.BrightPixels(990, 235, 1225, 262), 300) << "level 0's hand name settled on the right";
    EXPECT_GT(climb.BrightPixels(150, 225, 300, 245), 150) << "its pay on the left";
    int gold = 0;
    for (int x = 470; x < 870; x += 2) {
        for (int y = 330; y < 400; y += 2) {
            const SDL_Color c = climb.At(x, y);
            gold += c.r > 180 && c.g > 150 && c.b < 150 ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 100) << "the light over level 1";
}

} // namespace
