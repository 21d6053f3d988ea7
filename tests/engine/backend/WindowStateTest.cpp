#include "engine/backend/WindowState.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/SdlBackend.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Letterbox.h"
#include "engine/input/WindowKeys.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr SDL_Color felt{0, 128, 0, 255};
constexpr SDL_Color bar{0, 0, 0, 255};

// A window at the game's size with three buttons along the reference screen (left, centre,
// right) over a green felt that fills it, as the program opens it.
class WindowStateTest : public ::testing::Test {
protected:
    struct Control {
        const char* name;
        Vector2 centre; // in reference units
        int clicks = 0;
    };

    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        ASSERT_TRUE(backend.Ready());
        auto opened = backend.OpenWindow({"test", 1334, 750, false, {}});
        ASSERT_TRUE(opened);
        window = opened->Window();
        backend.ShowWindow();
        engine.emplace();
        input = &(*engine)->AddSystem<InputSystem>(**engine);
        (*engine)->AddSystem<EventSystem>(**engine);
        render = &(*engine)->AddSystem<RenderSystem>(**engine, std::move(opened));
        Object* canvas = MakeCanvas(engine->scene());
        Object* background = MakeRect(engine->scene(), canvas, "Felt", {});
        background->EnsureRect().anchorMin = {0, 0};
        background->EnsureRect().anchorMax = {1, 1};
        background->AddComponent<Image>()->color = {0, 128 / 255.0f, 0, 1};
        for (Control& control : controls) {
            Object* button = MakeRect(engine->scene(), canvas, control.name, {120, 80},
                                      control.centre - Screen::referenceResolution / 2);
            button->AddComponent<Image>()->color = {1, 1, 1, 1};
            button->AddComponent<Button>()->onClick.Subscribe(
                Callback<>::Closure(nullptr, [&control] { ++control.clicks; }));
        }
    }
    void TearDown() override {
        engine.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    }

    // Pumps the window's events into the game and steps a frame, as the loop does.
    void Frame() {
        backend.PumpEvents(*input);
        (*engine)->Step(1.0 / 60);
    }
    void Resize(int width, int height) {
        SDL_SetWindowSize(window, width, height);
        Frame();
        Frame();
    }
    // Where a point of the reference screen appears in the window, in window points.
    SDL_Point WindowPointOf(Vector2 reference) const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &width, &height);
        const Letterbox area = Letterbox::Fit(width, height);
        const float scale = static_cast<float>(area.width) / Screen::referenceResolution.x;
        return {area.x + static_cast<int>(reference.x * scale),
                area.y + area.height - 1 - static_cast<int>(reference.y * scale)};
    }
    void Click(SDL_Point at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = {type, 0,   SDL_GetWindowID(window), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0,
                            at.x, at.y};
            SDL_PushEvent(&event);
            Frame();
        }
    }
    void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(window);
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    // The window's pixels as last drawn, counted from the bottom left.
    SurfacePtr WindowPixels() const {
        int width = 0;
        int height = 0;
        SDL_Renderer* renderer = SDL_GetRenderer(window);
        SDL_GetRendererOutputSize(renderer, &width, &height);
        SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);
        return pixels;
    }

    ScopedPrefsStore store;
    SdlBackend backend;
    SDL_Window* window = nullptr;
    std::optional<TestEngine> engine;
    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
    Control controls[3] = {{"Left", {100, 375}}, {"Centre", {667, 375}}, {"Right", {1234, 100}}};
};

// Smaller, larger, wider and taller windows, and tiny ones: the game keeps its aspect in the
// middle with bars beside it, its screen is that area, clicks land on the control drawn under
// the pointer, a click on a bar hits nothing, and screenshots stay at the game's size.
TEST_F(WindowStateTest, ResizedWindowLetterboxesAndHitsWhatItShows) {
    struct Case {
        int width;
        int height;
        Vector2 screen;
    };
    const Case cases[] = {{667, 375, {667, 375}}, {2001, 1125, {2001, 1125}}, {1600, 600, {1067, 600}},
                          {800, 900, {800, 450}}, {1334, 750, {1334, 750}},   {40, 30, {40, 22}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
        Resize(test.width, test.height);
        EXPECT_EQ(Screen::Size(), test.screen);

        const SurfacePtr pixels = WindowPixels();
        const Letterbox area = Letterbox::Fit(pixels->w, pixels->h);
        EXPECT_TRUE(Near(PixelAt(pixels.get(), area.x + area.width / 2, pixels->h / 2), {255, 255, 255, 255}))
            << "the centre button";
        EXPECT_TRUE(Near(PixelAt(pixels.get(), area.x + area.width / 4, pixels->h / 2), felt));
        if (area.x > 0) {
            EXPECT_TRUE(Near(PixelAt(pixels.get(), area.x / 2, pixels->h / 2), bar)) << "the left bar";
        }
        if (area.y > 0) {
            EXPECT_TRUE(Near(PixelAt(pixels.get(), pixels->w / 2, area.y / 2), bar)) << "the bottom bar";
        }
        const SurfacePtr shot = RenderScreenshot(**engine);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w, 1334);
        EXPECT_EQ(shot->h, 750);
        EXPECT_EQ(Screen::Size(), test.screen) << "the layout follows the window again";

        if (test.width < 100) {
            continue; // too small to aim at a control
        }
        for (Control& control : controls) {
            const int before = control.clicks;
            Click(WindowPointOf(control.centre));
            EXPECT_EQ(control.clicks, before + 1) << control.name;
        }
        if (area.x > 0 || area.y > 0) {
            const int total = controls[0].clicks + controls[1].clicks + controls[2].clicks;
            Click(area.x > 0 ? SDL_Point{area.x / 2, pixels->h / 2} : SDL_Point{pixels->w / 2, area.y / 2});
            EXPECT_EQ(controls[0].clicks + controls[1].clicks + controls[2].clicks, total) << "a bar was hit";
        }
    }
}

// F11 and Alt+Enter switch full screen on and off, the store keeps the state and the windowed
// size, and neither the toggle's key nor its release reaches the game; a plain Enter does.
TEST_F(WindowStateTest, FullScreenTogglesAndItsKeysNeverReachTheGame) {
    Resize(1000, 600);
    EXPECT_EQ(store->GetString(WindowKeys::WindowSizeKey), "1000x600");
    struct Toggle {
        SDL_Keycode key;
        Uint16 mod;
    };
    for (const Toggle toggle :
         {Toggle{SDLK_F11, KMOD_NONE}, Toggle{SDLK_RETURN, KMOD_LALT}, Toggle{SDLK_KP_ENTER, KMOD_RALT}}) {
        SCOPED_TRACE(SDL_GetKeyName(toggle.key));
        for (const bool fullScreen : {true, false}) {
            PushKey(SDL_KEYDOWN, toggle.key, toggle.mod);
            PushKey(SDL_KEYUP, toggle.key, KMOD_NONE); // Alt may be let go first
            Frame();
            EXPECT_EQ(WindowState::IsFullScreen(window), fullScreen);
            EXPECT_EQ(store->GetInt(WindowKeys::WindowFullScreenKey, -1), fullScreen ? 1 : 0);
            EXPECT_TRUE(input->FrameEvents().empty()) << "the toggle reached the game";
            Frame();
        }
    }
    EXPECT_EQ(store->GetString(WindowKeys::WindowSizeKey), "1000x600") << "full screen is not a window size";

    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE);
    PushKey(SDL_KEYUP, SDLK_RETURN, KMOD_NONE);
    Frame();
    EXPECT_EQ(input->FrameEvents().size(), 2u) << "a plain Enter is the game's";
}

// The next start opens at the kept size and state; an absurd stored size gives the default.
TEST_F(WindowStateTest, NextStartRestoresTheKeptWindow) {
    struct Case {
        const char* size;
        int fullScreen;
        int width;
        int height;
    };
    for (const Case& test :
         {Case{"900x500", 0, 900, 500}, Case{"0x500", 0, 1334, 750}, Case{"900x500", 1, 900, 500}}) {
        SCOPED_TRACE(test.size);
        store->SetString(WindowKeys::WindowSizeKey, test.size);
        store->SetInt(WindowKeys::WindowFullScreenKey, test.fullScreen);
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, 1334, 750);
        WindowState::Restore(window);
        EXPECT_EQ(WindowState::IsFullScreen(window), test.fullScreen == 1);
        if (test.fullScreen == 1) {
            WindowState::ToggleFullScreen(window);
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        EXPECT_EQ(width, test.width);
        EXPECT_EQ(height, test.height);
    }
}

} // namespace
