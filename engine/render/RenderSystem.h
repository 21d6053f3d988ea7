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
// order and clipped by the rectangle masks above it, is written into one draw list that the
// renderer draws. Without a renderer it runs headless at the reference resolution.
class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer = nullptr);

    void OnEndOfFrame() override;
    void OnDraw() override;

    Vector2 ScreenSize() const { return renderer->OutputSize(); }
    Renderer& GetRenderer() const { return *renderer; }
    // The list drawn last (empty when headless).
    const DrawList& LastFrame() const { return frame; }

    Color background = Color::Black();

    static void UpdateLayout(Scene& scene, Vector2 screenSize);
    static void BuildDrawList(Scene& scene, DrawList& list);

private:
    Engine& engine;
    std::unique_ptr<Renderer> renderer;
    DrawList frame;
};

} // namespace engine
