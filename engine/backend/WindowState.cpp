/*
 * Carries a window's size and full-screen state from one start to the next through Prefs. Restore
 * reads both and shows the window, ToggleFullScreen stores the state, and Resized stores the size,
 * but only while windowed. A stored size is checked against the displays present now, since they
 * may have changed since it was written. Restore needs the store to be open already.
 */
#include "engine/backend/WindowState.h"

#include "engine/backend/RendererChoice.h"
#include "engine/input/WindowKeys.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

using Size = WindowKeys::Size;

// False also when no video driver is running, as the name is then null.
bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && !RendererChoice::WithoutDisplay(driver);
}

// Width and height are maximised separately, so displays of 1920x1080 and 1080x1920 give
// 1920x1920, and a size that suits either one passes. A display whose bounds cannot be read is
// left out.
Size LargestDisplay() {
    Size largest;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            largest = {std::max(largest.width, bounds.w), std::max(largest.height, bounds.h)};
        }
    }
    return largest;
}

// The largest size a stored one may be. The displays of a driver without a screen are made up,
// so there the game's own size is allowed too.
Size LargestSize() {
    const Size largest = LargestDisplay();
    if (HasRealDisplay()) {
        return largest;
    }
    const Vector2 reference = Screen::referenceResolution;
    return {std::max(largest.width, static_cast<int>(reference.x)),
            std::max(largest.height, static_cast<int>(reference.y))};
}

// The usable area leaves out what the desktop reserves, such as a taskbar, so it can be smaller
// than the display's bounds.
std::optional<Size> UsableDisplay(SDL_Window* window) {
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return std::nullopt;
    }
    return Size{usable.w, usable.h};
}

bool StoredFullScreen() {
    // A missing key reads as 0, which opens in a window without the warning.
    const int stored = Prefs::GetInt(WindowKeys::WindowFullScreenKey, 0);
    if (stored != 0 && stored != 1) {
        spdlog::warn("The stored full-screen state {} is neither 0 nor 1; opening in a window", stored);
    }
    return stored == 1;
}

} // namespace

void WindowState::Restore(SDL_Window* window) {
    Size opening;
    SDL_GetWindowSize(window, &opening.width, &opening.height);
    const bool real = HasRealDisplay();
    // Stays empty when no size was ever stored, which StartSize can tell apart from stored text.
    std::optional<std::string> stored;
    if (Prefs::HasKey(WindowKeys::WindowSizeKey)) {
        stored = Prefs::GetString(WindowKeys::WindowSizeKey);
    }
    const Size size =
        WindowKeys::StartSize(stored, opening, LargestSize(), real ? UsableDisplay(window) : std::nullopt);
    // Size comes before position, so that centring uses the final size, and full screen comes
    // after both. Showing the window last hides these steps from the player.
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (StoredFullScreen()) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(window);
}

bool WindowState::IsFullScreen(SDL_Window* window) {
    // The desktop full-screen flag contains this bit too, so the test holds for both of SDL's
    // full-screen modes.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowState::ToggleFullScreen(SDL_Window* window) {
    const bool fullScreen = !IsFullScreen(window);
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("The window could not {} full screen: {}", fullScreen ? "go" : "leave", SDL_GetError());
        return;
    }
    // Stored only after SDL made the switch, so a failed toggle leaves the kept state matching the
    // window.
    Prefs::SetInt(WindowKeys::WindowFullScreenKey, fullScreen ? 1 : 0);
    // Not every video driver gives the window back its size on leaving full screen.
    if (!fullScreen && Prefs::HasKey(WindowKeys::WindowSizeKey)) {
        if (const auto size =
                WindowKeys::ParseSize(Prefs::GetString(WindowKeys::WindowSizeKey), LargestSize())) {
            SDL_SetWindowSize(window, size->width, size->height);
        }
    }
}

void WindowState::Resized(SDL_Window* window) {
    if (IsFullScreen(window)) {
        return; // the windowed size stays the one to come back to
    }
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    // A size with a zero side is not stored, so the last usable one stays.
    if (size.width > 0 && size.height > 0) {
        Prefs::SetString(WindowKeys::WindowSizeKey, WindowKeys::FormatSize(size));
    }
}

} // namespace engine
