#pragma once

namespace engine {
class Object;
} // namespace engine

// Copies what an object shows, for effects that fly or raise a picture or a text: its
// rectangle, scale, images and texts, and those of its children. Nothing else is copied, so a
// copy never answers the pointer nor runs a controller.
struct VisualCopy final {
    VisualCopy() = delete;

    // The copy, active, under `parent`, keeping the source's local layout.
    static engine::Object& Copy(const engine::Object& source, engine::Object& parent);
};
