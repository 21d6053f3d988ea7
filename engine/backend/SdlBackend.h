#pragma once

#include "engine/input/IInputSink.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title;
    int width = static_cast<int>(Screen::referenceResolution.x);
    int height = static_cast<int>(Screen::referenceResolution.y);
    bool vsync = true;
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
    // when that is all there is. None, with a log line, when no window can be opened.
    std::unique_ptr<SdlRenderer> OpenWindow(const WindowSettings& settings) const;

    // Hands every pending event to the sink. Returns false once the player has asked to quit.
    bool PumpEvents(IInputSink& sink);

    // Real seconds since the previous call, at most maxFrameDelta (a 60th on the first call).
    double NextFrameDelta();
    static constexpr double maxFrameDelta = 0.25;

    // Window coordinates (y down) to screen space (drawing pixels, y up); none for a window
    // that is gone.
    static std::optional<Vector2> ToScreen(Uint32 windowId, int x, int y);

private:
    bool HandleEvent(const SDL_Event& event, IInputSink& sink);

    bool ready;
    std::uint64_t lastCounter = 0;
};

} // namespace engine
