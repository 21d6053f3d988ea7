#pragma once

#include <optional>

namespace engine {

// The keys the game and the widgets read. Back is Escape, the desktop's back key.
enum class Key { Back, Enter, Backspace };

inline constexpr int keyCount = 3;

// The key an SDL keycode stands for; none for keys nothing reads.
std::optional<Key> KeyFromSdl(int sdlKeycode);
// The SDL keycode that stands for a key (the main one where several do).
int SdlKeycodeOf(Key key);

} // namespace engine
