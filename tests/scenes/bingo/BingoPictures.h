/*
 * Saves what a bingo session shows as a PNG and reads the file back, so a picture test can check
 * its size and tell a drawn screen from a nearly blank one.
 */
#pragma once

#include "scenes/bingo/SpeedBingoPlayer.h"

#include "engine/backend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

namespace bingo_scenes {

inline const std::filesystem::path checks =
    std::filesystem::path(ORVANTA_BINARY).parent_path() / "render-checks";

// Saves the picture and tells how many distinct colours a sample of it holds.
inline int Shoot(SpeedBingoPlayer& bingo, const std::string& name) {
    std::filesystem::create_directories(checks);
    const auto file = checks / (name + ".png");
    EXPECT_TRUE(engine::SaveScreenshot(bingo.session().engine(), file)) << name;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Zero colours fails a caller's minimum.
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
            // The pitch is in bytes and a pixel takes four, so dividing by 4 gives the row length
            // in pixels, including padding.
            colours.insert(pixels[y * (rgba->pitch / 4) + x]);
        }
    }
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
}

} // namespace bingo_scenes
