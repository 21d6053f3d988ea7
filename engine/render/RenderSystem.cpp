#include "engine/render/RenderSystem.h"

#include "engine/host/Engine.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

RenderSystem::RenderSystem(Engine& owner, std::unique_ptr<Renderer> output)
    : engine(owner), renderer(output ? std::move(output) : std::make_unique<HeadlessRenderer>()) {}

void RenderSystem::OnEndOfFrame() {
    UpdateLayout(engine.GetScene(), ScreenSize());
}

void RenderSystem::OnDraw() {
    if (!renderer->DrawsPixels()) {
        return;
    }
    BuildDrawList(engine.GetScene(), frame);
    renderer->DrawFrame(frame, background);
}

void RenderSystem::UpdateLayout(Scene& scene, Vector2 screenSize) {
    for (CanvasScaler* scaler : scene.FindComponents<CanvasScaler>()) {
        if (scaler->Enabled()) {
            scaler->Apply(screenSize);
        }
    }
    LayoutGroup::RebuildLayout(scene.Root());
}

void RenderSystem::BuildDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    for (const Graphic* graphic : CollectGraphicsInDrawOrder(scene)) {
        const auto clip = RectMask::ClipArea(graphic->Owner());
        if (clip && clip->IsEmpty()) {
            continue;
        }
        list.SetClip(clip);
        graphic->Draw(list);
    }
    list.SetClip(std::nullopt);
}

} // namespace engine
