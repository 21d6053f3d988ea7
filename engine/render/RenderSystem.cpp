/*
 * Lays out the scene at the end of a frame, then builds its draw list and passes it to the
 * renderer if something differs from the picture drawn last. Two lists alternate: one is filled
 * for comparison, the other holds what was last drawn.
 */
#include "engine/render/RenderSystem.h"

#include "engine/host/Engine.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

#include <utility>

namespace engine {

// A missing renderer is replaced by a headless one, so the other methods use the pointer without a
// null check.
RenderSystem::RenderSystem(Engine& owner, std::unique_ptr<Renderer> output)
    : engine(owner), renderer(output ? std::move(output) : std::make_unique<HeadlessRenderer>()) {}

void RenderSystem::OnEndOfFrame() {
    UpdateLayout(engine.GetScene(), ScreenSize());
}

void RenderSystem::OnDraw() {
    presentedLastFrame = false;
    if (!renderer->DrawsPixels() || drawingHeld) {
        return;
    }
    BuildDrawList(engine.GetScene(), next);
    const Vector2 outputSize = renderer->OutputSize();
    if (!NeedsDrawing(outputSize)) {
        return;
    }
    std::swap(frame, next);
    next.Clear(); // keeps no texture of an older picture alive
    renderer->DrawFrame(frame, background);
    drawnBackground = background;
    drawnSize = outputSize;
    redrawNeeded = false;
    presentedLastFrame = true;
}

bool RenderSystem::NeedsDrawing(Vector2 outputSize) const {
    // The cheap tests come first; the lists are compared only when none of those asks for drawing.
    return redrawNeeded || outputSize != drawnSize || background != drawnBackground || next != frame;
}

void RenderSystem::UpdateLayout(Scene& scene, Vector2 screenSize) {
    for (CanvasScaler* scaler : scene.FindComponents<CanvasScaler>()) {
        if (scaler->Enabled()) {
            scaler->Apply(screenSize);
        }
    }
    // Runs after the scalers, because the sizes they apply are what the groups lay out in.
    LayoutGroup::RebuildLayout(scene.Root());
}

void RenderSystem::BuildDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    for (const Graphic* graphic : CollectGraphicsInDrawOrder(scene)) {
        const auto clip = RectMask::ClipArea(graphic->Owner());
        // No clip means unclipped, whereas an empty clip means that nothing of this graphic can
        // show.
        if (clip && clip->IsEmpty()) {
            continue;
        }
        list.SetClip(clip);
        graphic->Draw(list);
    }
    list.SetClip(std::nullopt);
}

} // namespace engine
