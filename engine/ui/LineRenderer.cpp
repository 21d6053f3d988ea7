/*
 * Draws a line through a list of points as a strip of triangles, built anew on each visible draw.
 * ScreenPoints transforms the points and drops repeats, then BuildMesh widens them by half the
 * width to both sides. Since widening comes after the transform, the object's scale does not
 * change the line's thickness, and Draw passes an identity matrix.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// A sharp corner would throw its mitre far out; beyond this many half widths it is cut off.
constexpr float mitreLimit = 4;

Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vector2{};
}

Vector2 LeftNormal(Vector2 direction) {
    return {-direction.y, direction.x};
}

// The offset from a point to the left edge of the line, given the directions in and out.
Vector2 MitreOffset(Vector2 in, Vector2 out, float halfWidth) {
    const Vector2 inNormal = LeftNormal(in);
    const Vector2 outNormal = LeftNormal(out);
    const Vector2 mitre = Normalised(inNormal + outNormal);
    // This is the cosine of half the turn; dividing by it keeps both edges half a width from the
    // line. For a right angle it is 0.71, so the corner reaches 1.41 half widths out.
    const float along = mitre.x * outNormal.x + mitre.y * outNormal.y;
    if (mitre.Length() == 0 || along < 1e-3f) {
        return outNormal * halfWidth; // the line turns straight back
    }
    return mitre * std::min(halfWidth / along, halfWidth * mitreLimit);
}

} // namespace

void LineRenderer::DescribeFields(FieldList<LineRenderer>& fields) {
    fields.Inherit<Graphic>()
        .Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; cast directly to an unsigned size it would ask for a huge list.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector2 position) {
    // Setting a point never grows the list, so SetPositionCount has to come first.
    if (index < 0 || index >= PositionCount()) {
        spdlog::warn("Line {} has no point {} (it has {})", Owner().Path(), index, PositionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector2> LineRenderer::ScreenPoints() const {
    std::vector<Vector2> points;
    points.reserve(positions.size());
    const Affine2 toScreen = useWorldSpace ? Affine2{} : Owner().LocalToWorld();
    for (const Vector2& p : positions) {
        const Vector2 screen = toScreen.Apply(p);
        // The distance is taken to the last point kept, so a run of tiny steps still yields a
        // point once it has moved far enough.
        if (points.empty() ||
            (screen - points.back()).Length() > 1e-4f) { // repeated points have no direction
            points.push_back(screen);
        }
    }
    return points;
}

Mesh LineRenderer::BuildMesh() const {
    Mesh mesh;
    const std::vector<Vector2> points = ScreenPoints();
    if (points.size() < 2 || width <= 0) {
        return mesh;
    }
    const float halfWidth = width / 2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point has no `in` and the last no `out`; indexing the point itself gives a
        // zero vector there, and the ends use the other direction.
        const Vector2 in = Normalised(points[i] - points[i > 0 ? i - 1 : i]);
        const Vector2 out = Normalised(points[i + 1 < points.size() ? i + 1 : i] - points[i]);
        const Vector2 offset = i == 0                   ? LeftNormal(out) * halfWidth
                               : i + 1 == points.size() ? LeftNormal(in) * halfWidth
                                                        : MitreOffset(in, out, halfWidth);
        // Point i owns vertices 2i on the left and 2i + 1 on the right; the triangles below depend
        // on this order.
        mesh.AddVertex(points[i] + offset, color, {});
        mesh.AddVertex(points[i] - offset, color, {});
    }
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const int left = 2 * i;
        // Each segment joins its two vertices to the next two, so three points give 6 vertices and
        // 4 triangles.
        mesh.AddTriangle(left, left + 1, left + 3);
        mesh.AddTriangle(left + 3, left + 2, left);
    }
    return mesh;
}

void LineRenderer::Draw(DrawList& list) const {
    const Color drawTint = DrawTint();
    if (drawTint.a > 0) {
        list.AddMesh(nullptr, BuildMesh(), Affine2{}, drawTint);
    }
}

} // namespace engine
