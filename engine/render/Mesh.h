#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

// The triangles of one graphic in its own local space: parallel arrays of positions, colours
// and texture coordinates (v grows upwards, like y), and three vertex indices per triangle.
struct Mesh final {
    std::vector<Vector2> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        uvs.clear();
        triangles.clear();
    }
    int AddVertex(Vector2 position, Color color, Vector2 uv) {
        vertices.push_back(position);
        colors.push_back(color);
        uvs.push_back(uv);
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // Two triangles over four vertices given clockwise from the lower left. They meet on the
    // upper-left to lower-right diagonal, which lets the software renderer draw an upright
    // quad as one plain blit instead of two rasterised triangles.
    void AddQuad(int first) {
        AddTriangle(first, first + 1, first + 3);
        AddTriangle(first + 1, first + 2, first + 3);
    }
    std::size_t VertexCount() const { return vertices.size(); }
};

} // namespace engine
