// The renderer skips what a frame hides and blits stretched pictures from copies kept at their
// drawn size. These checks draw the real table both ways and hold the pictures side by side.
#include "TableSession.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/SdlPointers.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

constexpr int width = 1334;
constexpr int height = 750;
// Both ways give the same pixels. A stretched picture cut by a clip area is sampled from its
// clipped part when drawn in full, which would move its edge a little; these screens have none.
constexpr int channelTolerance = 0;

engine::SurfacePtr NewFrame() {
    return engine::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Every command of the list drawn as it stands, nothing skipped or kept between frames.
engine::SurfacePtr DrawEverything(const engine::DrawList& list) {
    engine::SurfacePtr frame = NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::unordered_map<const engine::Texture*, SDL_Texture*> uploads;
    std::vector<SDL_Vertex> vertices;
    for (const engine::DrawVertex& v : list.Vertices()) {
        const auto byte = [](float c) {
            return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
        };
        vertices.push_back({{v.position.x, height - v.position.y},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {v.uv.x, 1 - v.uv.y}});
    }
    for (const engine::DrawList::Command& command : list.Commands()) {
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
            const engine::FloatRect& c = *command.clip;
            const int left = static_cast<int>(std::floor(c.x));
            const int top = static_cast<int>(std::ceil(c.y + c.height));
            const SDL_Rect area{left, height - top, static_cast<int>(std::ceil(c.x + c.width)) - left,
                                top - static_cast<int>(std::floor(c.y))};
            if (area.w <= 0 || area.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(renderer, &area);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_RenderGeometry(renderer, texture, vertices.data() + command.firstVertex,
                           static_cast<int>(command.vertexCount), list.Indices().data() + command.firstIndex,
                           static_cast<int>(command.indexCount));
    }
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    return frame;
}

struct Difference {
    int largest = 0;
    int overTolerance = 0;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference difference;
    for (int y = 0; y < height; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < width * 4; x += 4) {
            int pixel = 0;
            for (int k = 0; k < 4; ++k) {
                pixel = std::max(pixel, std::abs(rowA[x + k] - rowB[x + k]));
            }
            difference.largest = std::max(difference.largest, pixel);
            difference.overTolerance += pixel > channelTolerance ? 1 : 0;
        }
    }
    return difference;
}

class TableFill : public TableSession {
protected:
    engine::DrawList Frame() {
        engine::DrawList list;
        engine::RenderSystem::UpdateLayout(game.engine().GetScene(), {width, height});
        engine::RenderSystem::BuildDrawList(game.engine().GetScene(), list);
        return list;
    }

    void Play50Hands() {
        hands = 50;
        Settings(5, 5, 1, 4);
        PlayerGlobalData::PlayerDollarCount(1000000);
        OpenRoom(1);
        Click("Bottom/DealDraw");
        player().Wait(0.6);
        Click("Bottom/DealDraw");
        SecondsUntilLabel("DEAL");
    }

    // The triangles the renderer draws of a frame.
    std::size_t DrawnTriangles(const engine::DrawList& list) {
        engine::SurfacePtr frame = NewFrame();
        auto renderer = engine::SdlRenderer::ForSurface(frame.get());
        renderer->Draw(list, engine::Color::Black());
        return list.TriangleCount() - renderer->CulledTriangles();
    }
};

// Draws the frame twice with one renderer (the second from the kept copies) and compares each
// with the frame drawn in full.
void ExpectLikeEverythingDrawn(const engine::DrawList& list, const std::string& screen) {
    SCOPED_TRACE(screen);
    const engine::SurfacePtr plain = DrawEverything(list);
    engine::SurfacePtr frame = NewFrame();
    auto renderer = engine::SdlRenderer::ForSurface(frame.get());
    for (int drawing = 0; drawing < 2; ++drawing) {
        renderer->Draw(list, engine::Color::Black());
        SDL_RenderFlush(renderer->Handle());
        const Difference difference = Compare(plain.get(), frame.get());
        EXPECT_EQ(difference.overTolerance, 0) << "largest channel difference " << difference.largest;
    }
    EXPECT_GT(renderer->CulledTriangles(), 0u) << "hidden screens and doubled backgrounds";
    EXPECT_GT(renderer->ScaledCopies().Size(), 0u) << "stretched pictures";
}

TEST_F(TableFill, TheLobbyAndTheFiftyHandTableLookAsWhenEverythingIsDrawn) {
    ExpectLikeEverythingDrawn(Frame(), "lobby");
    Play50Hands();
    ExpectLikeEverythingDrawn(Frame(), "50 hands");
}

TEST_F(TableFill, ScreensUnderTheOpaqueTableAreNotDrawn) {
    Play50Hands();
    const std::size_t withScreensBelow = DrawnTriangles(Frame());
    engine::Object& root = *game.engine().GetScene().Root().Find("Canvas/UIRoot");
    std::vector<engine::Object*> hidden;
    for (const auto& child : root.Children()) {
        if (child->ActiveSelf() && child->Name() != "GameMultiVPPanel") {
            child->SetActive(false);
            hidden.push_back(child.get());
        }
    }
    ASSERT_FALSE(hidden.empty()) << "the lobby stays open under the table";
    EXPECT_EQ(DrawnTriangles(Frame()), withScreensBelow);
    for (engine::Object* object : hidden) {
        object->SetActive(true);
    }
}

} // namespace
