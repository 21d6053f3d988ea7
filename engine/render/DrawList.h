#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/FloatRect.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct Mesh;

// One corner of a triangle in screen space (origin bottom left, y up); uv has v upwards.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;

    bool operator==(const DrawVertex&) const = default;
};

// The frame's triangles, in drawing order, grouped into commands that share a texture and a
// clip area. Graphics write here and nowhere else; a renderer turns the list into pixels.
class DrawList final {
public:
    struct Command {
        std::shared_ptr<const Texture> texture; // none: plain colour
        std::optional<FloatRect> clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        // The same texture object, not merely the same pixels.
        bool operator==(const Command&) const = default;
    };

    void Clear();
    // The area that the triangles added from now on are clipped to; none draws everywhere.
    void SetClip(std::optional<FloatRect> area) { clip = area; }
    const std::optional<FloatRect>& Clip() const { return clip; }

    // Triangles over `corners`; a triangle that names a missing corner is dropped.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> corners,
                      std::span<const int> triangleIndices);
    // A mesh placed on screen by `toScreen`, its colours multiplied by `tint`.
    void AddMesh(const std::shared_ptr<const Texture>& texture, const Mesh& mesh, const Affine2& toScreen,
                 Color tint);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    // Indices count from the first vertex of their command.
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Command>& Commands() const { return commands; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Whether both lists draw the same picture: the same commands over the same vertices and
    // indices. The clip in force for the next addition does not count.
    bool operator==(const DrawList& other) const;

private:
    Command& CommandFor(const std::shared_ptr<const Texture>& texture);
    void AppendTriangles(std::size_t cornerCount, std::span<const int> triangleIndices, std::size_t base);

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<Command> commands;
    std::optional<FloatRect> clip;
    bool reportedBadIndex = false;
};

} // namespace engine
