#pragma once

#include "engine/host/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Engine;
class Scene;

// Lays out and draws the UI every frame: at the end of the frame the canvas scalers follow the
// screen size and the layout groups place their children; then every graphic, in drawing
// order and clipped by the rectangle masks above it, is written into one draw list. The
// renderer draws it only when it differs from the list drawn last (or the background, the
// output size, or a lost picture asks for it), so an unchanged frame costs no pixels. Without a
// renderer it runs headless at the reference resolution.
class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer = nullptr);

    void OnEndOfFrame() override;
    void OnDraw() override;

    Vector2 ScreenSize() const { return renderer->OutputSize(); }
    Renderer& GetRenderer() const { return *renderer; }
    // The list drawn last (empty when headless).
    const DrawList& LastFrame() const { return frame; }

    // The shown picture was lost (the window was exposed or resized): the next frame is drawn
    // whatever its list.
    void RequestRedraw() { redrawNeeded = true; }
    // While held, frames are laid out but not drawn (steps that nobody will see).
    void HoldDrawing(bool held) { drawingHeld = held; }
    // Whether the last frame's draw reached the renderer.
    bool PresentedLastFrame() const { return presentedLastFrame; }

    Color background = Color::Black();

    static void UpdateLayout(Scene& scene, Vector2 screenSize);
    static void BuildDrawList(Scene& scene, DrawList& list);

private:
    bool NeedsDrawing(Vector2 outputSize) const;

    Engine& engine;
    std::unique_ptr<Renderer> renderer;
    DrawList frame;
    DrawList next;
    Color drawnBackground;
    Vector2 drawnSize;
    bool redrawNeeded = true;
    bool drawingHeld = false;
    bool presentedLastFrame = false;
};

} // namespace engine
