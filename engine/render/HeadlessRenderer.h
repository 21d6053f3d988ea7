#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

// The renderer of a run without a window: it has a size, for layout, and draws nothing.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(Vector2 size = Screen::referenceResolution) : outputSize(size) {}

    Vector2 OutputSize() const override { return outputSize; }
    void SetOutputSize(Vector2 size) { outputSize = size; }
    bool DrawsPixels() const override { return false; }
    void DrawFrame(const DrawList&, Color) override {}

private:
    Vector2 outputSize;
};

} // namespace engine
