/*
 * Runs the SDL backend on its software path in both directions: SDL events turned into sink calls,
 * and frames drawn through a window's renderer. The input test pushes hand-made events into SDL's
 * queue, lets PumpEvents drain them into a RecordingSink and compares its log as text. The drawing
 * test hands the fixture's window over to a RenderSystem. Frame timing is tested on a backend of
 * its own, without a window.
 */
#include "engine/backend/SdlBackend.h"
#include "engine/backend/Screenshot.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

class RecordingSink final : public IInputSink {
public:
    void OnPointerDown(int button, Vector2 at) override { Note("down " + std::to_string(button), at); }
    void OnPointerUp(int button, Vector2 at) override { Note("up " + std::to_string(button), at); }
    void OnPointerMove(Vector2 at) override { Note("move", at); }
    void OnKeyDown(int key) override { log.push_back("key down " + std::to_string(key)); }
    void OnKeyUp(int key) override { log.push_back("key up " + std::to_string(key)); }
    void OnTextInput(std::string utf8) override { log.push_back("text " + utf8); }
    void OnQuit() override { log.push_back("quit"); }
    void OnFocusChanged(bool focused) override { log.push_back(focused ? "focus gained" : "focus lost"); }

    std::vector<std::string> log;

private:
    void Note(const std::string& what, Vector2 at) {
        // Coordinates are logged as tenths cut to whole numbers, so half pixels show without
        // comparing floats: 10.5 becomes 105 and -37.5 becomes -375.
        log.push_back(what + " " + std::to_string(static_cast<int>(at.x * 10)) + "," +
                      std::to_string(static_cast<int>(at.y * 10)));
    }
};

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The GL driver behind the offscreen video driver leaks when it loads, which the
        // sanitizer build would report; these tests take the software path that machines
        // without acceleration take (the benchmark draws through the default renderer).
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_TRUE(backend.Ready());
        // This follows the hints because SDL reads the driver hint when it creates a renderer; set
        // later, it would not affect this window.
        window = backend.OpenWindow({"test", 400, 300, false, {}});
        ASSERT_TRUE(window);
    }
    Uint32 WindowId() const { return SDL_GetWindowID(window->Window()); }
    void PushMouse(Uint32 type, Uint8 button, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        // The event is a union, so the member filled must match the type. Both are filled by
        // position in SDL's field order, and a motion ignores the button argument.
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, WindowId(), 0, 0, x, y, 0, 0};
        } else {
            event.button = {type, 0, WindowId(), 0, button, SDL_PRESSED, 1, 0, x, y};
        }
        SDL_PushEvent(&event);
    }
    void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = WindowId();
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // Declared before the window, so that the window's renderer is destroyed while the backend
    // still exists.
    SdlBackend backend;
    std::unique_ptr<SdlRenderer> window;
};

} // namespace

TEST_F(SdlBackendTest, InputReachesTheSinkWithYPointingUp) {
    // Opening the window may have queued events of its own, such as a focus change. Pumping brings
    // them into the queue so the flush can drop them before the log is compared.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The game's area of a 400 x 300 window: 400 x 225, with bars of 37 above and 38 below.
    ASSERT_EQ(window->OutputSize(), (Vector2{400, 225}));
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    PushMouse(SDL_MOUSEMOTION, 0, 30, 299);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 299);
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    PushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = WindowId();
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xC3\xA9");
    SDL_PushEvent(&text);

    RecordingSink sink;
    EXPECT_TRUE(backend.PumpEvents(sink));
    const std::string escape = std::to_string(SDLK_ESCAPE);
    // Positions are pixel centres measured up from the bottom of the game area, at 300 - 38 = 262.
    // Row 20 gives 262 - 20.5 = 241.5, logged as 2415; row 299 is in the lower bar and gives
    // -37.5, so points outside the area are passed on unclamped. Left and right arrive as buttons
    // 0 and 1, the X1 press leaves no entry, and a repeated key press is delivered like the first.
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down 0 105,2415", "move 305,-375", "up 0 305,-375",
                                                  "down 1 5,2615", "key down " + escape, "key down " + escape,
                                                  "key up " + escape, "text \xC3\xA9"}));

    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        // WindowId() still reads the fixture's window, although this event has the same name.
        SDL_Event window{};
        window.type = SDL_WINDOWEVENT;
        window.window.windowID = WindowId();
        window.window.event = change;
        SDL_PushEvent(&window);
    }
    sink.log.clear();
    EXPECT_TRUE(backend.PumpEvents(sink));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"focus lost", "focus gained"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.PumpEvents(sink));
    EXPECT_EQ(sink.log.back(), "quit");
}

TEST_F(SdlBackendTest, WindowDrawsFramesAtItsGameAreaAndScreenshotsAtTheReferenceSize) {
    TestEngine engine;
    EXPECT_EQ(window->Name(), "software") << "the fallback when no accelerated renderer is allowed";
    // The move leaves the fixture's window null, so its name is read beforehand and WindowId()
    // must not be called after this.
    auto& system = engine->AddSystem<RenderSystem>(*engine, std::move(window));
    Object* canvas = MakeCanvas(engine.scene());
    MakeRect(engine.scene(), canvas, "Card", {200, 200})->AddComponent<Image>()->color = {1, 1, 0, 1};
    engine.Frame(backend.NextFrameDelta());
    engine.Frame(backend.NextFrameDelta());
    EXPECT_EQ(Screen::Size(), (Vector2{400, 225}));
    EXPECT_EQ(system.LastFrame().TriangleCount(), 2u);

    const SurfacePtr shot = RenderScreenshot(*engine);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1334);
    EXPECT_EQ(shot->h, 750);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 667, 375), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 5, 5), {0, 0, 0, 255}));
}

TEST(SdlBackend, FrameTimeIsRealButCapped) {
    SdlBackend backend;
    // With no earlier call to measure from, the first delta is a fixed sixtieth of a second. The
    // wait of 2 ms makes the next one a measured time, at most maxFrameDelta.
    EXPECT_DOUBLE_EQ(backend.NextFrameDelta(), 1.0 / 60.0);
    SDL_Delay(2);
    const double delta = backend.NextFrameDelta();
    EXPECT_GT(delta, 0.001);
    EXPECT_LE(delta, SdlBackend::maxFrameDelta);
}
