// Runs the real program under SDL's offscreen driver and checks the pictures it saves. The
// pictures stay in <build>/render-checks for a person to look at.
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using engine::testing::TempFolder;

namespace {

const std::filesystem::path checks = std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

// The lines the text layout logs when a text does not fit or cannot be drawn.
std::vector<std::string> TextFaults(const std::filesystem::path& log) {
    static const std::regex fault(
        "Text .*(overflows its rectangle|leaves its parent|is drawn over the text|no font provides)");
    std::vector<std::string> faults;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, fault)) {
            faults.push_back(line);
        }
    }
    return faults;
}

// Runs the program and returns its exit status; a text it could not draw right fails the check.
// `environment` holds extra NAME=value settings for the program.
int RunGame(const std::string& arguments, const std::filesystem::path& data,
            const std::string& environment = "") {
    const auto log = data / "stderr.log";
    const std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                ORVANTA_BINARY + " --headless --log-level warning --data-dir '" +
                                data.string() + "' " + arguments + " 2> '" + log.string() + "'";
    const int status = std::system(command.c_str());
    for (const std::string& line : TextFaults(log)) {
        ADD_FAILURE() << line;
    }
    if (status != 0) {
        std::cerr << std::ifstream(log).rdbuf();
    }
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

// A screen whose only text is too long for its box: the check reads the program's log and fails.
TEST(RenderCheckText, AScreenWithATextThatDoesNotFitFailsTheCheck) {
    TempFolder data;
    TempFolder resources;
    const std::filesystem::path built = std::filesystem::path(ORVANTA_BINARY).parent_path() / "resources";
    std::filesystem::create_directories(resources.path / "Fonts");
    std::filesystem::copy_file(built / "Fonts" / "DejaVuSans.ttf",
                               resources.path / "Fonts" / "DejaVuSans.ttf");
    std::filesystem::create_directories(resources.path / "Scenes");
    std::ofstream(resources.path / "Scenes" / "Crowded.prefab") << R"({"name": "Crowded", "children": [
        {"name": "Canvas", "rect": {"anchor": [0, 0], "size": [1334, 750]}, "components": [{"type": "Canvas"}],
         "children": [{"name": "Rules", "rect": {"size": [200, 40]}, "components": [{"type": "Text",
             "text": "Reward Way: 5 horizontal, 5 vertical, 2 diagonal and the corner.", "fontSize": 28}]}]}]})";
    const auto log = data.path / "stderr.log";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                                ORVANTA_BINARY + " --headless --log-level warning --frames 3 --screenshot '" +
                                (data.path / "crowded.png").string() + "' --data-dir '" + data.path.string() +
                                "' --resources '" + resources.path.string() +
                                "' --scene Scenes/Crowded 2> '" + log.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(log).rdbuf();
    const std::vector<std::string> faults = TextFaults(log);
    ASSERT_EQ(faults.size(), 1u) << std::ifstream(log).rdbuf();
    EXPECT_NE(faults[0].find("Canvas/Rules overflows its rectangle"), std::string::npos) << faults[0];
}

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

// Plays a script of the source tree in the data folder, with the given arguments, its pictures
// saved among the render checks.
int PlayScriptIn(const std::filesystem::path& data, const std::string& sourcePath,
                 const std::string& arguments) {
    std::filesystem::create_directories(checks);
    std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/" + sourcePath);
    std::stringstream text;
    text << in.rdbuf();
    const auto script = data / "played.script";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("screenshot "),
                                                "screenshot " + checks.string() + "/");
    return RunGame(arguments + " --script '" + script.string() + "'", data);
}

// Plays a script of the source tree in a fresh data folder with --seed 7.
int PlayScriptWithPictures(const std::string& sourcePath) {
    TempFolder fresh;
    return PlayScriptIn(fresh.path, sourcePath, "--seed 7");
}

// The older poker screens' developer scenes played by clicks from their scripts (the single-hand
// one by a new player, whom its guide leads first), each picture a full frame with the texts and
// cards drawn.
TEST(RenderCheckLegacy, TheOlderPokerScenesPlayByClicksAndAreLegible) {
    std::filesystem::create_directories(checks);
    const struct {
        const char* scene;
        const char* script;
        int seed;
        bool returning;
        std::vector<const char*> pictures;
    } cases[] = {
        {"Scenes/Legacy/SingleHand",
         "single-hand.script",
         5,
         false,
         {"legacy-guide-deal.png", "legacy-single-hand.png", "legacy-picker.png",
          "legacy-single-hand-drawn.png", "legacy-test-panel.png"}},
        {"Scenes/Legacy/MultiHand",
         "multi-hand.script",
         12,
         true,
         {"legacy-popup.png", "legacy-nine-hands.png", "legacy-grid.png"}},
        {"Scenes/Legacy/SupersededTable",
         "superseded-table.script",
         5,
         true,
         {"legacy-superseded-table.png", "legacy-superseded-picker.png", "legacy-superseded-drawn.png"}},
    };
    for (const auto& c : cases) {
        TempFolder fresh;
        if (c.returning) {
            StoreTutorialsDone(fresh.path);
        }
        ASSERT_EQ(PlayScriptIn(fresh.path, std::string("tests/scenes/legacy/") + c.script,
                               std::string("--scene ") + c.scene + " --seed " + std::to_string(c.seed)),
                  0)
            << c.script;
        for (const char* name : c.pictures) {
            const Picture picture(checks / name);
            ASSERT_NE(picture.surface, nullptr) << name;
            EXPECT_EQ(picture.surface->w, 1334) << name;
            EXPECT_EQ(picture.surface->h, 750) << name;
            EXPECT_GT(picture.BrightPixels(0, 0, 1334, 750), 5000) << name << ": texts and card faces";
        }
    }
}

TEST(RenderCheckShop, ABoughtCoinPackReachesTheLobbyBar) {
    ASSERT_EQ(PlayScriptWithPictures("tests/render/shop-purchase.script"), 0);
    for (const char* picture : {"shop-coins.png", "shop-confirm.png", "shop-bought.png"}) {
        const Picture shown(checks / picture);
        ASSERT_NE(shown.surface, nullptr) << picture;
        EXPECT_EQ(shown.surface->w, 1334) << picture;
    }
    const Picture confirm(checks / "shop-confirm.png");
    EXPECT_GT(confirm.BrightPixels(367, 175, 967, 575), 1500) << "the confirm panel's texts";
}

// The advert consent form, a house interstitial after leaving a room, and the shop's gem page.
TEST(RenderCheckShop, TheConsentFormAnInterstitialAndTheGemPageAreLegible) {
    ASSERT_EQ(PlayScriptWithPictures("tests/render/adverts-and-gems.script"), 0);
    for (const char* picture : {"consent-form.png", "interstitial.png", "shop-gems.png"}) {
        const Picture shown(checks / picture);
        ASSERT_NE(shown.surface, nullptr) << picture;
        EXPECT_EQ(shown.surface->w, 1334) << picture;
        EXPECT_EQ(shown.surface->h, 750) << picture;
    }
    EXPECT_GT(Picture(checks / "consent-form.png").BrightPixels(360, 380, 980, 480), 1500)
        << "the form's text";
    EXPECT_GT(Picture(checks / "interstitial.png").BrightPixels(120, 540, 1220, 660), 3000)
        << "the advert's title";
    EXPECT_GT(Picture(checks / "shop-gems.png").BrightPixels(60, 150, 1270, 500), 3000) << "the gem packs";
}

TEST(RenderCheckProfile, TheRewardedAdvertAndTheProfilePopupsAreLegible) {
    ASSERT_EQ(PlayScriptWithPictures("tests/render/profile-and-rewarded.script"), 0);
    const Picture advert(checks / "rewarded-advert.png");
    ASSERT_NE(advert.surface, nullptr);
    const Picture lobby(checks / "lobby-watch-button.png");
    ASSERT_NE(lobby.surface, nullptr);
    const SDL_Color button = lobby.At(1305, 45);
    EXPECT_GT(button.g, button.r) << "the green watch button at the lobby's lower right";
    const Picture chooser(checks / "profile-head-picture.png");
    ASSERT_NE(chooser.surface, nullptr);
    const SDL_Color before = lobby.At(400, 405);
    const SDL_Color picture = chooser.At(400, 405);
    EXPECT_NE(before.r + before.g + before.b, picture.r + picture.g + picture.b)
        << "the chooser covers the lobby";
    const Picture name(checks / "profile-name.png");
    ASSERT_NE(name.surface, nullptr);
    EXPECT_GT(name.BrightPixels(560, 220, 780, 280), 150) << "the name input's OK";
}

// A tutorial picture with a gold frame's edge at one point, the framed target bright inside it
// and the rest of the screen dimmed (points with y up).
struct FramedPicture {
    const char* file;
    int edgeX, edgeY, insideX, insideY, dimmedX, dimmedY;
};

void ExpectFramed(const FramedPicture& c) {
    const auto gold = [](SDL_Color colour) { return colour.r > 200 && colour.g > 120 && colour.b < 110; };
    const auto brightness = [](SDL_Color colour) { return colour.r + colour.g + colour.b; };
    const Picture picture(checks / c.file);
    ASSERT_NE(picture.surface, nullptr) << c.file;
    const SDL_Color edge = picture.At(c.edgeX, c.edgeY);
    EXPECT_TRUE(gold(edge)) << c.file << ": a frame at the target: " << int(edge.r) << "," << int(edge.g)
                            << "," << int(edge.b);
    EXPECT_GT(brightness(picture.At(c.insideX, c.insideY)), brightness(picture.At(c.dimmedX, c.dimmedY)) + 60)
        << c.file << ": the target shows through the dimmed screen";
}

void ExpectTypedBox(const char* file, const char* what) {
    const Picture picture(checks / file);
    ASSERT_NE(picture.surface, nullptr) << file;
    EXPECT_GT(picture.BrightPixels(540, 350, 1110, 420), 800) << file << ": " << what;
}

// A new player's first speed bingo round from the terms gate, led by the tutorial: the offer,
// the three places, calls 1 and 3 and the closing box.
TEST(RenderCheckTutorial, TheSpeedBingoTutorialStepsAreLegible) {
    ASSERT_EQ(PlayScriptWithPictures("tests/render/speed-bingo-tutorial.script"), 0);
    ExpectTypedBox("bingo-step-0-offer.png", "the greeting is typed out");
    for (const FramedPicture& picture : {FramedPicture{"bingo-step-1-places.png", 762, 49, 916, 49, 560, 389},
                                         FramedPicture{"speed-call-1.png", 514, 482, 563, 482, 660, 482},
                                         FramedPicture{"speed-call-3.png", 1032, 694, 1167, 694, 560, 389}}) {
        ExpectFramed(picture);
    }
    ExpectTypedBox("speed-closing-box.png", "the closing text is typed out");
}

// A new player's first video bingo round, led by the tutorial: the arrow over the first and
// second guided cells, and the closing message.
TEST(RenderCheckTutorial, TheVideoBingoTutorialStepsAreLegible) {
    ASSERT_EQ(PlayScriptWithPictures("tests/render/video-bingo-tutorial.script"), 0);
    for (const FramedPicture& picture :
         {FramedPicture{"video-step-2-first-cell.png", 278, 482, 329, 482, 423, 389},
          FramedPicture{"video-step-2-second-cell.png", 278, 389, 329, 389, 423, 294}}) {
        ExpectFramed(picture);
    }
    ExpectTypedBox("video-step-11-end.png", "the closing message is typed out");
}

// A video bingo round from the terms gate, played from its script (daubs, the settings popup,
// the run-out, End and the summary), and a six-card round, with their pictures saved among the
// render checks.
TEST(RenderCheckVideoBingo, TheRoundScreensShowTheirParts) {
    ASSERT_EQ(PlayScriptWithPictures("tests/scenes/bingo/video-bingo-round.script"), 0);

    TempFolder six;
    const auto sixScript = six.path / "six.script";
    std::ofstream(sixScript)
        << "wait 0.5\nclick Canvas/UIRoot/WelcomeUI/Content/Accept\nwait 6\n"
           "click Canvas/UIRoot/ConsentForm/Content/Refuse\nwait 2.5\n"
           "click Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No\nwait 1\n"
           "click Canvas/UIRoot/VideoPokerTypeSelect/Bottom/VideoBingo\nwait 2\n"
           "click Canvas/UIRoot/BingoGuidePanel/Common/Hint_1/No\n"
           "click Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/UseCarList/ItemList/Card6\nwait 0.5\n"
           "click Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow\nwait 3\n"
           "click Canvas/UIRoot/MessageBoxBingoTip/Content/Ok\nwait 20\n"
           "expect Canvas/UIRoot/VdioBingoGame/GameContent/ChangeCard active true\n"
           "screenshot \""
        << (checks / "video-bingo-6-cards.png").string() << "\"\n";
    ASSERT_EQ(RunGame("--seed 7 --script '" + sixScript.string() + "'", six.path), 0);

    const auto boardRim = [](const Picture& picture) {
        int gold = 0;
        for (int y = 100; y < 560; ++y) {
            for (int x = 1160; x < 1185; ++x) {
                const SDL_Color c = picture.At(x, y);
                gold += c.r > 200 && c.g > 150 && c.b < 120 ? 1 : 0;
            }
        }
        return gold;
    };
    for (const char* name : {"video-bingo-2-cards.png", "video-bingo-6-cards.png"}) {
        const Picture round(checks / name);
        ASSERT_NE(round.surface, nullptr) << name;
        EXPECT_EQ(round.surface->w, 1334) << name;
        EXPECT_EQ(round.surface->h, 750) << name;
        EXPECT_GT(boardRim(round), 200) << name << ": the call board stands at the right";
        EXPECT_GT(round.BrightPixels(100, 60, 560, 520), 20000) << name << ": the cards' faces";
    }
    const Picture runOut(checks / "video-bingo-run-out.png");
    ASSERT_NE(runOut.surface, nullptr);
    EXPECT_LT(boardRim(runOut), 50) << "the board is set aside after the run-out";
    const Picture settings(checks / "video-bingo-settings.png");
    ASSERT_NE(settings.surface, nullptr);
    EXPECT_GT(settings.BrightPixels(500, 440, 840, 500), 800) << "the popup's switches are legible";
    const Picture summary(checks / "video-bingo-summary.png");
    ASSERT_NE(summary.surface, nullptr);
}

// The older multi-strike screen's round, played by clicks from the script beside its scene tests
// by a player whose tutorials are done, with its picture in the middle of the climb saved among
// the render checks.
TEST(RenderCheckMultiStrike, TheClimbIsLegible) {
    TempFolder fresh;
    StoreTutorialsDone(fresh.path);
    ASSERT_EQ(PlayScriptIn(fresh.path, "tests/scenes/legacy/multi-strike.script",
                           "--scene Scenes/Legacy/MultiStrike --seed 2"),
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

namespace {

// Local ticks of the store: 100-nanosecond steps since 0001-01-01 on the zone's wall clock.
std::int64_t LocalTicks(std::chrono::system_clock::time_point utc, std::chrono::hours utcOffset) {
    using namespace std::chrono;
    const auto sinceYearOne = sys_days{year(1970) / January / 1} - sys_days{year(1) / January / 1};
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // In ticks before the sum: the years since 0001 overflow a count of nanoseconds.
    const Ticks ticks = duration_cast<Ticks>(utc.time_since_epoch()) + Ticks(sinceYearOne) + Ticks(utcOffset);
    return ticks.count();
}

std::string StoredBalance(const std::filesystem::path& data) {
    auto opened = engine::PreferenceStore::Open(data);
    return opened.store ? opened.store->GetString("SavePlayerDollarCount", "5000") : "<no store>";
}

// Three runs of the real program on one data folder, the machine's zone switched between them
// (UTC+14, UTC, UTC+14; POSIX zone strings count west of UTC as positive), Collect pressed each
// time: the lobby's credit bonus, due since its last collect 3 hours back, pays 600 cents once.
TEST(RenderCheckTimedBonus, AZoneRoundTripPaysTheCreditBonusOnce) {
    TempFolder data;
    StoreTutorialsDone(data.path);
    {
        auto opened = engine::PreferenceStore::Open(data.path);
        ASSERT_NE(opened.store, nullptr);
        opened.store->SetInt("isAcceptPrivateKey", 1);
        opened.store->SetInt("HouseAdsConsent", 2);
        // As a store from before zones were kept holds it: UTC+14 ticks, without their offset.
        const auto threeHoursBack = std::chrono::system_clock::now() - std::chrono::hours(3);
        opened.store->SetString("PlayerLastGetCoinsRewardTime",
                                std::to_string(LocalTicks(threeHoursBack, std::chrono::hours(14))));
    }
    const std::string page = "Canvas/UIRoot/VideoPokerTypeSelect";
    const auto script = data.path / "collect.script";
    std::ofstream(script) << "wait 3.5\nclick " << page << "/SpecailBouns/Collect\nwait 1.5\n"
                          << "expect " << page << "/TopBar/Coin/Count text 5,600\n";
    for (const char* zone : {"UTC-14", "UTC0", "UTC-14"}) {
        EXPECT_EQ(RunGame("--script '" + script.string() + "'", data.path, std::string("TZ=") + zone), 0)
            << zone;
        EXPECT_EQ(StoredBalance(data.path), "5600") << "after the run in " << zone;
    }
}

} // namespace
