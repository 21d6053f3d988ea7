/*
 * Checks how an orthographic camera's size is adapted to the shape of the screen. The static
 * OrthographicSizeFor is tested first as plain arithmetic, returning an empty optional when no
 * size can be computed. The later tests attach the component to an object and run frames against a
 * headless renderer whose output size they change. The component must work from the camera's
 * initial size each time, because scaling the current size would make errors build up over several
 * resizes.
 */
#include "app/widgets/CameraTest.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Vector2;
using engine::testing::TestEngine;

namespace {

TEST(CameraTest, NarrowScreensWidenTheViewToKeepTheReferenceWidth) {
    const Vector2 reference{1334, 750};
    const struct {
        Vector2 screen;
        // Expected result for a base size of 5. Screens narrower than the reference get base *
        // reference aspect / screen aspect; for 750x1334 that is 5 * 1.779 * 1.779, about 15.8.
        // Wider screens keep 5 and simply show more at the sides.
        float size;
    } cases[] = {
        {{1024, 768}, 5 * (1334.0f / 750) / (4.0f / 3)}, // 4:3, about 6.67
        {{1500, 750}, 5},                                // 2:1 keeps the size
        {{1334, 750}, 5},                                // the reference itself
        {{750, 1334}, 5 * (1334.0f / 750) * (1334.0f / 750)},
    };
    for (const auto& c : cases) {
        const auto size = CameraTest::OrthographicSizeFor(c.screen, reference, 5);
        ASSERT_TRUE(size.has_value());
        EXPECT_NEAR(*size, c.size, 1e-4) << c.screen.x << "x" << c.screen.y;
    }
    EXPECT_NEAR(*CameraTest::OrthographicSizeFor({1024, 768}, reference, 5), 6.67f, 0.01f);
}

TEST(CameraTest, ScreenWithoutAreaLeavesTheCameraAlone) {
    // Zero and negative sides both count as no area, so neither a division by zero nor a negative
    // size can reach the camera.
    for (const Vector2 screen : {Vector2{1334, 0}, Vector2{0, 750}, Vector2{0, 0}, Vector2{800, -2}}) {
        EXPECT_FALSE(CameraTest::OrthographicSizeFor(screen, {1334, 750}, 5).has_value());
    }
    EXPECT_FALSE(CameraTest::OrthographicSizeFor({1334, 750}, {1334, 0}, 5).has_value());
}

TEST(CameraTest, ResizedScreenIsAppliedOnTheNextFrameAndAZeroHeightOneIsSkipped) {
    TestEngine engine;
    auto renderer = std::make_unique<engine::HeadlessRenderer>(Vector2{1024, 768});
    // Kept before ownership moves into the render system, so the test can still resize the output.
    // It is valid only while that system holds the renderer.
    engine::HeadlessRenderer* screen = renderer.get();
    engine->AddSystem<engine::RenderSystem>(*engine, std::move(renderer));
    engine::Object* object = engine.scene().CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    object->AddComponent<CameraTest>();
    engine.Frame();
    EXPECT_NEAR(camera->orthographicSize, 6.67f, 0.01f);

    // Going from 6.67 back to 5 is what shows the base size is remembered: a wide screen leaves
    // its input unchanged, so working from the current size would give 6.67 again.
    screen->SetOutputSize({1500, 750});
    engine.Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);

    screen->SetOutputSize({1500, 0});
    engine.Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    screen->SetOutputSize({1024, 768});
    engine.Frame();
    EXPECT_NEAR(camera->orthographicSize, 6.67f, 0.01f) << "computed from the size it first had";
}

// The component has to tolerate an object with no Camera. Finishing two frames is the whole check.
TEST(CameraTest, WithoutACameraNothingHappens) {
    TestEngine engine;
    engine::Object* object = engine.scene().CreateObject("NoCamera");
    object->AddComponent<CameraTest>();
    engine.Frame();
    engine.Frame();
    SUCCEED();
}

} // namespace
