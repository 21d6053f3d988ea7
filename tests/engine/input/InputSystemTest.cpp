/*
 * Drives the input system with raw pointer, key, text and focus events and reads the results back
 * through the static Input functions. Events queue up until engine.Frame() runs the input phase,
 * so the usual pattern is to send events, run a frame, then check. Pressed and released flags last
 * for one frame, while the held state carries over. Quit is the exception and takes effect without
 * a frame.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/Input.h"
#include "support/TestEngine.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

class InputSystemTest : public ::testing::Test {
protected:
    TestEngine engine;
    // Added through the engine declared above it, so the two must keep this order.
    InputSystem& input = engine->AddSystem<InputSystem>(*engine);
};

TEST_F(InputSystemTest, PressAndReleaseInOneFrameBothCount) {
    input.OnPointerDown(0, {10, 20});
    input.OnPointerUp(0, {30, 40});
    engine.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::PressPosition(0), (Vector2{10, 20}));
    EXPECT_EQ(Input::ReleasePosition(0), (Vector2{30, 40}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));

    // A frame without events clears both flags.
    engine.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, EventsWaitForTheInputPhase) {
    input.OnPointerDown(1, {5, 5});
    EXPECT_FALSE(Input::GetMouseButton(1)) << "nothing changes between frames";
    engine.Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Frame();
    EXPECT_TRUE(Input::GetMouseButton(1)) << "held across frames";
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST_F(InputSystemTest, BackKeyReportsPressedAndReleasedThisFrame) {
    // The events of a case all land in one frame. A press followed by a release leaves the key up
    // yet reports both changes, while a release alone reports nothing because the key was not
    // down.
    struct Case {
        const char* name;
        std::vector<bool> events; // true = key down, false = key up, in one frame
        bool held, pressed, released;
    };
    const Case cases[] = {
        {"down", {true}, true, true, false},
        {"down then up", {true, false}, false, true, true},
        {"up without a press", {false}, false, false, false},
    };
    for (const Case& c : cases) {
        for (bool down : c.events) {
            down ? input.OnKeyDown(SDLK_ESCAPE) : input.OnKeyUp(SDLK_ESCAPE);
        }
        engine.Frame();
        EXPECT_EQ(Input::GetKey(Key::Back), c.held) << c.name;
        EXPECT_EQ(Input::GetKeyDown(Key::Back), c.pressed) << c.name;
        EXPECT_EQ(Input::GetKeyUp(Key::Back), c.released) << c.name;
        // Lets go of the key and runs a frame so that the next case starts with it up. After the
        // cases that already ended with the key up, this changes nothing.
        input.OnKeyUp(SDLK_ESCAPE);
        engine.Frame();
    }
}

TEST_F(InputSystemTest, KeyRepeatIsNotANewPress) {
    input.OnKeyDown(SDLK_ESCAPE);
    engine.Frame();
    // A second key down with no release between is what the system sends while a key is held.
    input.OnKeyDown(SDLK_ESCAPE);
    engine.Frame();
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    ASSERT_EQ(input.FrameEvents().size(), 1u) << "the repeat stays visible to text entry";
    input.OnKeyUp(SDLK_ESCAPE);
    engine.Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
}

TEST_F(InputSystemTest, TextTypedInAFrameIsJoinedInOrder) {
    // C3 A9 is a single character in two bytes, so the pieces must be joined byte for byte.
    input.OnTextInput("h\xC3\xA9");
    input.OnTextInput("llo");
    engine.Frame();
    EXPECT_EQ(Input::InputString(), "h\xC3\xA9llo");
    engine.Frame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputSystemTest, ButtonsOutsideTheKnownOnesAreIgnored) {
    // One index above the known buttons and one below zero. Both are dropped on arrival: they
    // leave no event in the frame and do not count as a pointer having been seen.
    input.OnPointerDown(7, {1, 1});
    input.OnPointerDown(-1, {1, 1});
    engine.Frame();
    EXPECT_TRUE(input.FrameEvents().empty());
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    EXPECT_FALSE(input.HasPointer());
}

TEST_F(InputSystemTest, FocusChangesAreRaisedInTheInputPhaseOncePerChange) {
    std::vector<bool> seen;
    input.FocusChanged().Subscribe(
        Callback<bool>::Closure(nullptr, [&](bool focused) { seen.push_back(focused); }));
    EXPECT_TRUE(input.HasFocus()) << "the window starts with the focus";
    input.OnFocusChanged(false);
    EXPECT_TRUE(seen.empty()) << "nothing is raised between frames";
    engine.Frame();
    EXPECT_FALSE(input.HasFocus());
    // Focus is already lost here, so of these three reports only the first true is a change. With
    // the loss raised in the frame before, that makes two calls for four reports.
    input.OnFocusChanged(false);
    input.OnFocusChanged(true);
    input.OnFocusChanged(true);
    engine.Frame();
    EXPECT_TRUE(input.HasFocus());
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "a repeated report is no change";
}

TEST_F(InputSystemTest, QuitRequestsTheEngineToStop) {
    input.OnQuit();
    // Checked without running a frame, as the request reaches the engine at once.
    EXPECT_TRUE(engine->QuitRequested());
}

// Input is static and can be called at any time, so it must answer with idle values both when the
// engine has no input system and when the engine is gone.
TEST(Input, ReadsIdleWithoutAnInputSystem) {
    {
        TestEngine engine;
        engine.Frame();
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::InputString(), "");
    }
    EXPECT_FALSE(Input::GetKeyUp(Key::Back)) << "and without an engine";
    EXPECT_EQ(Input::MousePosition(), Vector2{});
}

} // namespace
