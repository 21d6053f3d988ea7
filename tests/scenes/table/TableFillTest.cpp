// The renderer skips what a frame hides, blits stretched pictures from copies kept at their
// drawn size and copies opaque ones without blending. These checks draw the real screens both
// that way and plainly, and hold the pictures side by side.
#include "TableSession.h"

#include "engine/render/DrawList.h"
#include "engine/render/PlainDrawing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPointers.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

namespace {

using engine::testing::CompareFrames;
using engine::testing::DrawPlainly;

constexpr int width = 1334;
constexpr int height = 750;

engine::SurfacePtr NewFrame() {
    return engine::testing::NewFrame(width, height);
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
    const engine::SurfacePtr plain = DrawPlainly(list, width, height);
    engine::SurfacePtr frame = NewFrame();
    auto renderer = engine::SdlRenderer::ForSurface(frame.get());
    for (int drawing = 0; drawing < 2; ++drawing) {
        renderer->Draw(list, engine::Color::Black());
        SDL_RenderFlush(renderer->Handle());
        const auto difference = CompareFrames(plain.get(), frame.get());
        EXPECT_EQ(difference.differing, 0) << "largest channel difference " << difference.largest;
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
