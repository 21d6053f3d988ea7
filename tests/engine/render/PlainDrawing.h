/*
 * Renders a draw list with SDL's software renderer in the most direct way and measures how far two
 * frames differ. DrawPlainly turns the list's y-up coordinates into SDL's y-down ones, then issues
 * one geometry call per command that has a non-empty clip. CompareFrames reads raw bytes and so
 * relies on the four-byte pixels that NewFrame gives.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SdlPointers.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace engine::testing {

inline SurfacePtr NewFrame(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Every command of the list handed to SDL as it stands: nothing skipped, nothing kept between
// frames. The renderer's pictures are held against this one.
inline SurfacePtr DrawPlainly(const DrawList& list, int width, int height) {
    SurfacePtr frame = NewFrame(width, height);
    // The renderer draws straight into the frame's pixels, so the frame must outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Keyed by address, which is sound here because the list's commands hold their textures for
    // the whole call.
    std::unordered_map<const Texture*, SDL_Texture*> uploads;
    std::vector<SDL_Vertex> vertices;
    // Clamped before rounding, since a value past 1 would wrap in a Uint8. 0.5 becomes 127.5 and
    // rounds to 128.
    const auto byte = [](float c) {
        return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    // With height 100, y 30 becomes 70. The v coordinate is flipped too, or pictures would stand
    // on their heads.
    for (const DrawVertex& v : list.Vertices()) {
        vertices.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {v.uv.x, 1 - v.uv.y}});
    }
    for (const DrawList::Command& command : list.Commands()) {
        SDL_Texture* texture = nullptr;
        if (command.texture) {
            auto& upload = uploads[command.texture.get()];
            if (upload == nullptr) {
                upload = SDL_CreateTextureFromSurface(renderer, command.texture->Surface());
                SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
            }
            texture = upload;
        }
        if (command.clip) {
            const FloatRect& c = *command.clip;
            // The clip is widened to whole pixels. With height 100, y 2.5 and clip height 4, the
            // top is 7 and the bottom 2, giving a rectangle at y 93 that is 5 high.
            const int left = static_cast<int>(std::floor(c.x));
            const int top = static_cast<int>(std::ceil(c.y + c.height));
            const SDL_Rect area{left, height - top, static_cast<int>(std::ceil(c.x + c.width)) - left,
                                top - static_cast<int>(std::floor(c.y))};
            // An empty clip shows nothing, so the command is skipped.
            if (area.w <= 0 || area.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(renderer, &area);
        } else {
            // SDL keeps the last clip until told otherwise.
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        // Indices count from the command's first vertex, so the vertex pointer is advanced to
        // match.
        SDL_RenderGeometry(renderer, texture, vertices.data() + command.firstVertex,
                           static_cast<int>(command.vertexCount), list.Indices().data() + command.firstIndex,
                           static_cast<int>(command.indexCount));
    }
    // SDL may queue draw calls, so they are flushed into the frame before the renderer and its
    // textures go.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    return frame;
}

struct FrameDifference {
    int largest = 0;   // the largest difference of a channel
    int differing = 0; // pixels that differ at all
};

// Both frames must have the same size, as a's width and height bound the reads from b. Rows are
// found through each surface's own pitch.
inline FrameDifference CompareFrames(SDL_Surface* a, SDL_Surface* b) {
    FrameDifference difference;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int pixel = 0;
            for (int k = 0; k < 4; ++k) {
                // Channel differences of 0, 3, 1 and 0 make this pixel 3 and count it once.
                pixel = std::max(pixel, std::abs(rowA[x + k] - rowB[x + k]));
            }
            difference.largest = std::max(difference.largest, pixel);
            difference.differing += pixel > 0 ? 1 : 0;
        }
    }
    return difference;
}

} // namespace engine::testing
