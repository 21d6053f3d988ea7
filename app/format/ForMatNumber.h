#pragma once

#include "engine/callback/Callback.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

// Turns the number a count-up shows into its text (money, plain integers). It names its owner
// like every stored callback, so the formatter of a closed screen is never called. The number
// is a double so that money in cents keeps every cent up to 2^53 (a float loses cents above
// 2^24, about $167,772).
class ForMatNumber final {
public:
    using Function = std::function<std::string(double number)>;

    ForMatNumber() = default;

    // An owner of null means the formatter lives for the whole run.
    static ForMatNumber Closure(const engine::Entity* owner, Function format) {
        ForMatNumber made;
        if (format) {
            made.callback = engine::Callback<double, std::string&>::Closure(
                owner,
                [format = std::move(format)](double number, std::string& text) { text = format(number); });
        }
        return made;
    }

    bool IsEmpty() const { return callback.IsEmpty(); }
    // Whether a call would be made: set, with its owner alive.
    bool IsUsable() const { return !callback.IsEmpty() && callback.IsOwnerAlive(); }

    // The text for `number`; none when unset or when its owner is gone.
    std::optional<std::string> operator()(double number) const {
        std::string text;
        if (!callback.Invoke(number, text)) {
            return std::nullopt;
        }
        return text;
    }

private:
    engine::Callback<double, std::string&> callback;
};
