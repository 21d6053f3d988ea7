#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// A polyline of one width and colour, in screen space (or in the object's local space when
// `useWorldSpace` is off). Corners are mitred. It is drawn, never hit.
class LineRenderer final : public Graphic {
public:
    std::vector<Vector2> positions;
    float width = 2;
    bool useWorldSpace = true;

    LineRenderer() { raycastTarget = false; }

    static void DescribeFields(FieldList<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points are placed at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector2 position);
    void SetPositions(std::vector<Vector2> points) { positions = std::move(points); }

    void Draw(DrawList& list) const override;
    bool HitTest(Vector2) const override { return false; }

    // The line's triangles in screen space.
    Mesh BuildMesh() const;

private:
    std::vector<Vector2> ScreenPoints() const;
};

} // namespace engine
