#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
class Object;
}

// A dark overlay with one rectangular hole, so that a target shows through while the rest of
// the screen is dimmed. The hole is only drawn: with the raycast on, the whole rectangle takes
// presses, the hole included. The hole's anchored position and size delta are read as its centre
// and size in the overlay's local space, so the template anchors both at their centres.
class HightLinghtMask final : public engine::Image {
public:
    // The hole; none dims the whole overlay.
    engine::Ref<engine::Object> mask;
    // The hole and the overlay as last drawn.
    engine::Vector2 center{};
    engine::Vector2 size{};
    bool maskIsAcitive = true;
    engine::Vector2 thisCenter{};
    engine::Vector2 thisSize{};
    // Every vertex takes the sprite's centre texel, so the overlay is one flat colour.
    engine::Vector2 uvCenter{0.5F, 0.5F};

    static void DescribeFields(engine::FieldList<HightLinghtMask>& fields);

    // Marks the mesh for rebuilding when the overlay or its hole moved, resized or was shown or
    // hidden since it was last drawn.
    void DoUpdate();
    void SetRaycast(bool states) { raycastTarget = states; }

    // Closer than 1e-5 counts as the same place.
    static bool SameVector(engine::Vector2 a, engine::Vector2 b);
    // The frame between an outer and an inner rectangle, each given by centre and size: the outer
    // corners, then the inner ones (lower left, upper left, upper right, lower right), and eight
    // triangles that leave the inner rectangle empty.
    static void FillHoledMesh(engine::Mesh& mesh, engine::Vector2 outerCenter, engine::Vector2 outerSize,
                              engine::Vector2 innerCenter, engine::Vector2 innerSize, engine::Color color,
                              engine::Vector2 uv);

protected:
    void OnEnable() override;
    void Update() override { DoUpdate(); }
    void OnPopulateMesh(engine::Mesh& mesh) const override;
};
