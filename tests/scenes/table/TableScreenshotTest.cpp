// Pictures of the table under the software renderer, kept in <build>/render-checks for a person
// to look at; each is checked for the white card faces it must show.
#include "TableSession.h"

#include "engine/backend/Screenshot.h"

#include <SDL.h>
#include <filesystem>

namespace {

const std::filesystem::path checks = std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

class TableScreenshot : public TableSession {
protected:
    TableScreenshot() { std::filesystem::create_directories(checks); }

    // Saves the picture and counts the nearly white pixels in a rectangle given with y up.
    int Shoot(const std::string& name, int x0, int y0, int x1, int y1) {
        EXPECT_TRUE(engine::SaveScreenshot(game.engine(), checks / (name + ".png")));
        const engine::SurfacePtr surface = engine::RenderScreenshot(game.engine());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
        int bright = 0;
        const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = pixels + (rgba->h - 1 - y) * rgba->pitch + x * 4;
                bright += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
            }
        }
        SDL_FreeSurface(rgba);
        return bright;
    }
};

TEST_F(TableScreenshot, FiveAndFiftyHandsDealtDrawnDoubledAndThePaytable) {
    for (const int handIndex : {2, 5}) {
        hands = PlayerGlobalData::HandCount[static_cast<std::size_t>(handIndex)];
        Settings(handIndex, 5, 1, 4);
        PlayerGlobalData::PlayerDollarCount(1000000);
        OpenRoom(1);
        const std::string tag = "table-" + std::to_string(hands) + "-hands";
        Panel().needOederGuide = true; // a pair of aces, held for the player
        Click("Bottom/DealDraw");
        player().Wait(0.6);
        EXPECT_GT(Shoot(tag + "-dealt", 400, 80, 1300, 300), 20000) << "the main row's faces";
        Click("Bottom/DealDraw");
        SecondsUntilLabel("DEAL");
        // After the draw every display row shows faces: the top left of the grid is bright.
        EXPECT_GT(Shoot(tag + "-drawn", 0, 420, 667, 700), hands == 50 ? 15000 : 20000);
        if (hands == 50) {
            Click("Bottom/Double");
            player().Wait(0.7);
            EXPECT_GT(Shoot("table-double-up", 400, 80, 1300, 300), 4000) << "the dealer's card";
        }
        UIManager::instance().Close(UIType::GameMultiVPPanel);
        player().Frames(2);
    }
}

} // namespace
