#pragma once

#include <functional>
#include <string>

// Where the stand-ins of the native layer deliver their messages: the game's bridge entry,
// set once where the game is set up. Without it messages are dropped with a warning.
struct NativeEntry final {
    static inline std::function<void(const std::string&)> toApp;
};
