#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <cstddef>

namespace engine::testing {

// A renderer that counts the frames it is asked to show and keeps a copy of the last one, so a
// test can tell which frames reached the screen and what they held. It lives as long as the
// render system that owns it; tests keep a pointer to read it.
class CountingRenderer final : public Renderer {
public:
    explicit CountingRenderer(Vector2 size = Screen::referenceResolution) : outputSize(size) {}

    Vector2 OutputSize() const override { return outputSize; }
    void SetOutputSize(Vector2 size) { outputSize = size; }
    void DrawFrame(const DrawList& list, Color background) override {
        ++frames;
        last = list;
        lastBackground = background;
    }

    std::size_t Frames() const { return frames; }
    const DrawList& Last() const { return last; }
    Color LastBackground() const { return lastBackground; }

private:
    Vector2 outputSize;
    std::size_t frames = 0;
    DrawList last;
    Color lastBackground;
};

} // namespace engine::testing
