#pragma once

#include "engine/ui/Image.h"

// An image drawn as a filled ellipse, a fan of triangles around the pivot, with the sprite
// mapped on as the ellipse inscribed in its texture rectangle. All else is the image's.
class CricleImage final : public engine::Image {
public:
    // Rim points; set on the template (a change at run time wants SetVerticesDirty).
    int segements = 30;

    static void DescribeFields(engine::FieldList<CricleImage>& fields);

    // The fan inscribed in a rectangle of `size` centred on the origin; only the centre for
    // no segments.
    static void FillEllipse(engine::Mesh& mesh, engine::Vector2 size, const engine::FloatRect& uv,
                            engine::Color color, int segements);

protected:
    void OnPopulateMesh(engine::Mesh& mesh) const override;
};
