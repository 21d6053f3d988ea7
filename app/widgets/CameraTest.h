#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <optional>

namespace engine {
class Camera;
}

// Keeps the orthographic camera on its object showing at least the reference area: a screen
// narrower than the reference enlarges the view so that the reference width stays visible.
class CameraTest final : public engine::Component {
public:
    float m_RefenceWidth = 1334;
    float m_RefenceHeight = 750;

    static void DescribeFields(engine::FieldList<CameraTest>& fields);

    // The size for a screen, or none for a screen (or reference) without area.
    static std::optional<float> OrthographicSizeFor(engine::Vector2 screen, engine::Vector2 reference,
                                                    float rememberedSize);

    void UpdateOrthographcSize();

protected:
    void Start() override;
    void Update() override;

private:
    float m_OldScreenWidth = 0;
    float m_OldScreenHeight = 0;
    engine::Ref<engine::Camera> m_Camera;
    float m_CameraOldorthographicSize = 0;
    bool warnedNoArea = false;
};
