/*
 * Checks that a canvas is scaled so that its world space matches window pixels, from the origin at
 * its lower-left corner to the window's size at the top right. The window size comes from a
 * headless renderer, which can be resized between frames.
 */
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(CanvasScaler, CanvasWorldSpaceIsWindowPixelsAtAnyWindowSize) {
    struct Case {
        Vector2 window;
        ScreenMatchMode mode;
        float match;
        float expectedScale;
    };
    // Against a reference of 1334 x 750, Expand takes the smaller of the two ratios. For 2668 x
    // 750 the ratios are 2 and 1, and match blends them as powers: 2^0.5 * 1^0.5 is the square
    // root of 2.
    const Case cases[] = {
        {{1334, 750}, ScreenMatchMode::Expand, 0, 1},
        {{2668, 1500}, ScreenMatchMode::Expand, 0, 2},
        {{1334, 1500}, ScreenMatchMode::Expand, 0, 1}, // tall: the width fits
        {{4002, 750}, ScreenMatchMode::Expand, 0, 1},  // wide: the height fits
        {{2668, 750}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {{2668, 750}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {{2668, 750}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        auto& renderer = static_cast<HeadlessRenderer&>(
            engine->AddSystem<RenderSystem>(*engine, std::make_unique<HeadlessRenderer>(c.window))
                .GetRenderer());
        Object* canvas = MakeCanvas(engine.scene());
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Object* corner = MakeRect(engine.scene(), canvas, "TopRight", {10, 10});
        // With anchors and pivot all at the top right, the object's world position is the canvas's
        // own top-right corner.
        corner->Rect()->anchorMin = corner->Rect()->anchorMax = corner->Rect()->pivot = {1, 1};
        engine.Frame();

        EXPECT_NEAR(canvas->LossyScale().x, c.expectedScale, 1e-4) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(canvas->TransformPoint(canvas->RectMin()).x, 0, 1e-3);
        EXPECT_NEAR(canvas->TransformPoint(canvas->RectMin()).y, 0, 1e-3);
        EXPECT_NEAR(corner->WorldPosition().x, c.window.x, 1e-2);
        EXPECT_NEAR(corner->WorldPosition().y, c.window.y, 1e-2);

        // Halving both sides halves both ratios, so the scale halves in all modes.
        renderer.SetOutputSize(c.window * 0.5f); // the window is resized
        engine.Frame();
        EXPECT_NEAR(corner->WorldPosition().x, c.window.x * 0.5f, 1e-2);
        EXPECT_NEAR(canvas->LossyScale().x, c.expectedScale * 0.5f, 1e-4);
    }
}

TEST(CanvasScaler, AppliesWhenEnabledBeforeAnyFrame) {
    TestEngine engine;
    engine->AddSystem<RenderSystem>(*engine, std::make_unique<HeadlessRenderer>(Vector2{667, 375}));
    Object* canvas = MakeCanvas(engine.scene());
    // No frame has run, so the scale must be applied on creation: 667 / 1334 = 0.5, while the
    // canvas keeps its reference size.
    EXPECT_FLOAT_EQ(canvas->LossyScale().x, 0.5f);
    EXPECT_EQ(canvas->RectSize(), (Vector2{1334, 750}));
}
