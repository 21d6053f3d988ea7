#pragma once

#include "engine/backend/FramePacer.h"
#include "engine/input/IInputSink.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title;
    int width = static_cast<int>(Screen::referenceResolution.x);
    int height = static_cast<int>(Screen::referenceResolution.y);
    bool vsync = true;
    // Where the choice of renderer is kept between starts (see RendererChoice).
    std::filesystem::path dataFolder;
};

// The desktop platform layer over SDL: the window, the event pump and the frame clock.
// The mouse stands in for touch; pointer positions reach the sink with y pointing up.
class SdlBackend final {
public:
    SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend();

    // Whether SDL's video and events started.
    bool Ready() const { return ready; }

    // A resizable window and its renderer: the default (accelerated) one, or the software one
    // when that is all there is or when the accelerated one is a GL drawing in software, as
    // RendererChoice orders them. None, with a log line, when no window or no renderer can be
    // opened. The window's display paces the frames. It opens hidden, for ShowWindow.
    std::unique_ptr<SdlRenderer> OpenWindow(const WindowSettings& settings);
    // Shows the window at the size and full-screen state the store kept (see WindowState),
    // once the store is open.
    void ShowWindow();

    // Hands every pending event to the sink, but for the full-screen toggle (F11, Alt+Enter),
    // which it handles itself. Returns false once the player has asked to quit.
    bool PumpEvents(IInputSink& sink);

    // Real seconds since the previous call, at most maxFrameDelta (a 60th on the first call).
    double NextFrameDelta();
    static constexpr double maxFrameDelta = 0.25;

    // Sleeps out the rest of the frame at the refresh rate of the window's display (60 Hz when
    // it tells none), whether or not presenting waited for vsync.
    void WaitForNextFrame();

    // Window coordinates (y down) to screen space (drawing pixels from the bottom left of the
    // game's letterboxed area, y up); none for a window that is gone.
    static std::optional<Vector2> ToScreen(Uint32 windowId, int x, int y);

private:
    bool HandleEvent(const SDL_Event& event, IInputSink& sink);
    // The refresh rate of the window's display; 0 when unknown.
    int RefreshRate() const;

    bool ready;
    std::uint64_t lastCounter = 0;
    Uint32 windowId = 0;
    FramePacer pacer;
    std::set<SDL_Keycode> swallowedKeys; // pressed as a toggle, so their release is not the game's
};

} // namespace engine
