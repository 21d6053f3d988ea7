#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Button;
}

// Lookups and small actions that the guide steps and tourist guides share. A part that a
// template lacks is logged once, with its path, and reads as none.
struct GuideParts final {
    GuideParts() = delete;

    static engine::Ref<engine::Object> Child(const engine::Object& root, std::string_view path);
    // The button at `path` with `handler` among its listeners once, however often a recurring
    // step binds it.
    static engine::Ref<engine::Button> Bind(const engine::Object& root, std::string_view path,
                                            const engine::Callback<>& handler);
    // The click sound of the video poker folder.
    static void PlayClick();
    // A guide's clip, played backwards from its end (mostly the opening) or forwards from its
    // start (mostly the closing).
    static void PlayBackwards(const engine::Object* object);
    static void PlayForwards(const engine::Object* object);
    static bool HasClip(const engine::Object* object);
    // The target's centre in world space, and its size as the node's own rectangle measures it.
    static engine::Vector2 WorldCentre(const engine::Object& target);
    // Moves a node, anchored and pivoted at its centre, over the target's centre.
    static void MoveTo(engine::Object& node, const engine::Object& target);
    // Moves it there and gives it the target's size, so a hole or frame fits the target exactly.
    static void CoverTarget(engine::Object& node, const engine::Object& target);
};
