/*
 * Fits an orthographic camera to the screen by scaling the size it had at Start. Update compares
 * the screen with the last one applied and recomputes only on a difference, so the remembered
 * screen size is what ends the retries.
 */
#include "app/widgets/CameraTest.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <spdlog/spdlog.h>

void CameraTest::DescribeFields(engine::FieldList<CameraTest>& fields) {
    fields.Field("m_RefenceWidth", &CameraTest::m_RefenceWidth)
        .Field("m_RefenceHeight", &CameraTest::m_RefenceHeight);
}

std::optional<float> CameraTest::OrthographicSizeFor(engine::Vector2 screen, engine::Vector2 reference,
                                                     float rememberedSize) {
    // Written as negated comparisons so that NaN is refused as well as zero and negative sizes.
    if (!(screen.x > 0) || !(screen.y > 0) || !(reference.x > 0) || !(reference.y > 0)) {
        return std::nullopt;
    }
    const float aspect = screen.x / screen.y;
    const float referenceAspect = reference.x / reference.y;
    // A 1000x750 screen against 1334x750 gives a factor of 1.334, so a size of 5 becomes 6.67; a
    // wider screen keeps 5.
    return rememberedSize * (aspect > referenceAspect ? 1.0f : referenceAspect / aspect);
}

void CameraTest::Start() {
    m_Camera = engine::Ref<engine::Camera>(Owner().GetComponent<engine::Camera>());
    if (const engine::Camera* camera = m_Camera.Get()) {
        // Later sizes are computed from this one, not from the current one, so repeated resizes do
        // not compound.
        m_CameraOldorthographicSize = camera->orthographicSize;
    }
}

void CameraTest::Update() {
    const engine::Vector2 screen = engine::Screen::Size();
    if (screen.x != m_OldScreenWidth || screen.y != m_OldScreenHeight) {
        UpdateOrthographcSize();
    }
}

void CameraTest::UpdateOrthographcSize() {
    engine::Camera* camera = m_Camera.Get();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector2 screen = engine::Screen::Size();
    const auto size =
        OrthographicSizeFor(screen, {m_RefenceWidth, m_RefenceHeight}, m_CameraOldorthographicSize);
    if (!size) {
        // Not remembered, so the rule applies as soon as the screen has an area again.
        if (!warnedNoArea) {
            warnedNoArea = true;
            spdlog::warn("Camera {} keeps its size: the screen {}x{} or the reference {}x{} has no area",
                         Owner().Path(), screen.x, screen.y, m_RefenceWidth, m_RefenceHeight);
        }
        return;
    }
    // Rearms the warning for the next time the area is lost.
    warnedNoArea = false;
    m_OldScreenWidth = screen.x;
    m_OldScreenHeight = screen.y;
    camera->orthographicSize = *size;
}
