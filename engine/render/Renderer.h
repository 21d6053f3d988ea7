#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;

// Turns a frame's draw list into pixels on some surface.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    // The surface's size in pixels.
    virtual Vector2 OutputSize() const = 0;
    // False when frames are never shown, so nobody needs to build them.
    virtual bool DrawsPixels() const { return true; }
    // Clears to `background`, draws the list and shows the result.
    virtual void DrawFrame(const DrawList& list, Color background) = 0;
};

} // namespace engine
