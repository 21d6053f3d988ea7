/*
 * Translates between SDL keycodes and the engine's keys. The way back is not exact: keypad Enter
 * reads as Enter, which returns SDLK_RETURN.
 */
#include "engine/input/Key.h"

#include <SDL_keycode.h>

namespace engine {

std::optional<Key> KeyFromSdl(int sdlKeycode) {
    switch (sdlKeycode) {
    case SDLK_ESCAPE:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return std::nullopt;
    }
}

int SdlKeycodeOf(Key key) {
    switch (key) {
    case Key::Back:
        return SDLK_ESCAPE;
    case Key::Enter:
        return SDLK_RETURN;
    case Key::Backspace:
        return SDLK_BACKSPACE;
    }
    // Reached only by a value outside the enumeration.
    return SDLK_UNKNOWN;
}

} // namespace engine
