// Pictures of the speed bingo screens at 1334 x 750, kept in <build>/render-checks for a person
// to look at; the checks only make sure each was drawn and is not blank.
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "engine/backend/Screenshot.h"
#include "engine/random/Random.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

using namespace bingo_scenes;

namespace {

const std::filesystem::path checks = std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

// Saves the picture and tells how many distinct colours a sample of it holds.
int Shoot(SpeedBingoPlayer& bingo, const std::string& name) {
    std::filesystem::create_directories(checks);
    const auto file = checks / (name + ".png");
    EXPECT_TRUE(engine::SaveScreenshot(bingo.session().engine(), file)) << name;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return 0;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, 1334);
    EXPECT_EQ(rgba->h, 750);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 7) {
        for (int x = 0; x < rgba->w; x += 7) {
            colours.insert(pixels[y * (rgba->pitch / 4) + x]);
        }
    }
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
}

TEST(SpeedBingoScreens, TheBetScreenRoundsTimeOutOfferAndSummary) {
    for (const int cards : {1, 2, 4, 6}) {
        TempFolder data;
        SpeedBingoPlayer bingo(data.path);
        engine::Random::Default().Seed(static_cast<std::uint64_t>(cards));
        bingo.OpenBetScreen();
        bingo.player().Wait(2);
        if (cards == 2) {
            EXPECT_GT(Shoot(bingo, "bingo-bet"), 50);
        }
        bingo.ChooseCards(cards);
        bingo.StartRound();
        for (int ball = 0; ball < 12; ++ball) {
            bingo.PlayOneBall();
        }
        EXPECT_GT(Shoot(bingo, "bingo-round-" + std::to_string(cards)), 50);
        if (cards != 2) {
            continue;
        }
        bingo.WaitUntil(
            [] { return BingoTime::PlayerDataMannager::gameState == BingoTime::GameState::GameOver; }, 75);
        bingo.player().Wait(3.5);
        EXPECT_GT(Shoot(bingo, "bingo-time-out"), 50);
        ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn"));
        bingo.player().Wait(6);
        EXPECT_GT(Shoot(bingo, "bingo-summary"), 50);
    }
}

} // namespace
