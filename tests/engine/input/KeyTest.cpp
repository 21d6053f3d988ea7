/*
 * Checks the translation between SDL keycodes and engine keys in both directions: the two enter
 * keys give one Key, a letter gives none, and the keycode reported for a Key leads back to it.
 */
#include "engine/input/Key.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Key, MapsTheKeysTheGameReads) {
    struct Case {
        int keycode;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Back},         {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_a, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromSdl(c.keycode), c.key) << c.keycode;
    }
    for (const Key key : {Key::Back, Key::Enter, Key::Backspace}) {
        EXPECT_EQ(KeyFromSdl(SdlKeycodeOf(key)), key);
    }
}

} // namespace
