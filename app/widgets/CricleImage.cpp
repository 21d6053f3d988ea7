/*
 * Replaces the image's mesh with a triangle fan, placing positions and texture coordinates by the
 * same angles so that the sprite is cut to the ellipse without being distorted around it.
 */
#include "app/widgets/CricleImage.h"

#include "engine/core/Object.h"

#include <cmath>
#include <numbers>

void CricleImage::DescribeFields(engine::FieldList<CricleImage>& fields) {
    fields.Inherit<engine::Image>().Field("segements", &CricleImage::segements);
}

void CricleImage::FillEllipse(engine::Mesh& mesh, engine::Vector2 size, const engine::FloatRect& uv,
                              engine::Color color, int segements) {
    mesh.Clear();
    const engine::Vector2 uvCentre{uv.x + uv.width / 2, uv.y + uv.height / 2};
    mesh.AddVertex({0, 0}, color, uvCentre);
    // The centre is vertex 0 and rim point i is vertex i + 1. Four segments give the triangles
    // 1-0-2, 2-0-3, 3-0-4 and 4-0-1.
    for (int i = 0; i < segements; ++i) {
        const double angle = 2 * std::numbers::pi * i / segements;
        const auto c = static_cast<float>(std::cos(angle));
        const auto s = static_cast<float>(std::sin(angle));
        mesh.AddVertex({size.x / 2 * c, size.y / 2 * s}, color,
                       {uvCentre.x + uv.width / 2 * c, uvCentre.y + uv.height / 2 * s});
        // The last triangle closes the fan on the first rim point.
        mesh.AddTriangle(i + 1, 0, i + 1 < segements ? i + 2 : 1);
    }
}

void CricleImage::OnPopulateMesh(engine::Mesh& mesh) const {
    FillEllipse(mesh, Owner().RectSize(), OuterUv(), color, segements);
}
