#pragma once

#include <SDL.h>

namespace engine {

// The desktop window's size and full-screen state: restored from the preference store when
// the window is shown, and kept there as the player resizes it or toggles full screen.
class WindowState final {
public:
    // Sizes the hidden window as stored (or at its opening size), fitted to its display, goes
    // full screen if it was, and shows it.
    static void Restore(SDL_Window* window);
    static void ToggleFullScreen(SDL_Window* window);
    // Keeps the new size of a window that is not full screen.
    static void Resized(SDL_Window* window);
    static bool IsFullScreen(SDL_Window* window);
};

} // namespace engine
