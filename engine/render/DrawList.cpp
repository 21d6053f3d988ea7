/*
 * Collects triangles into shared vertex and index arrays, starting a new command wherever the
 * texture or clip changes. Each addition picks its command, appends its corners, copies its
 * indices shifted to that command's numbering, then updates the counts. Only the last command ever
 * grows, which keeps every command's ranges contiguous.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

// reportedBadIndex survives, so a list that is cleared and refilled warns once, not on every
// refill.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clip.reset();
}

bool DrawList::operator==(const DrawList& other) const {
    return commands == other.commands && indices == other.indices && vertices == other.vertices;
}

DrawList::Command& DrawList::CommandFor(const std::shared_ptr<const Texture>& texture) {
    // Reusing an earlier command with the same texture would change the drawing order, so only the
    // last one is considered.
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip) {
        commands.push_back({texture, clip, vertices.size(), 0, indices.size(), 0});
    }
    return commands.back();
}

void DrawList::AppendTriangles(std::size_t cornerCount, std::span<const int> triangleIndices,
                               std::size_t base) {
    // Leftover indices that make no full triangle are ignored: 8 indices give 6, so two triangles.
    const std::size_t whole = triangleIndices.size() - triangleIndices.size() % 3;
    for (std::size_t t = 0; t < whole; t += 3) {
        const auto triangle = triangleIndices.subspan(t, 3);
        const bool valid = std::all_of(triangle.begin(), triangle.end(), [&](int i) {
            // The limit is this addition's own corner count, so an index cannot reach corners that
            // another addition put in the same command.
            return i >= 0 && static_cast<std::size_t>(i) < cornerCount;
        });
        if (!valid) {
            if (!reportedBadIndex) {
                spdlog::warn("A mesh names a vertex it does not have; the triangle is not drawn");
                reportedBadIndex = true;
            }
            continue;
        }
        for (const int i : triangle) {
            // With 4 corners already in the command, base is 4 and index 2 becomes 6.
            indices.push_back(static_cast<int>(base) + i);
        }
    }
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture,
                            std::span<const DrawVertex> corners, std::span<const int> triangleIndices) {
    if (corners.empty() || triangleIndices.size() < 3) {
        return;
    }
    Command& command = CommandFor(texture);
    // Must be taken before the corners are inserted, or the indices would point past them.
    const std::size_t base = vertices.size() - command.firstVertex;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AppendTriangles(corners.size(), triangleIndices, base);
    command.vertexCount = vertices.size() - command.firstVertex;
    command.indexCount = indices.size() - command.firstIndex;
}

void DrawList::AddMesh(const std::shared_ptr<const Texture>& texture, const Mesh& mesh,
                       const Affine2& toScreen, Color tint) {
    if (mesh.vertices.empty() || mesh.triangles.size() < 3) {
        return;
    }
    Command& command = CommandFor(texture);
    const std::size_t base = vertices.size() - command.firstVertex;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Colours and uvs may be shorter than the vertices: missing ones count as white and (0,
        // 0).
        const Color color = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        vertices.push_back({toScreen.Apply(mesh.vertices[i]), color * tint, uv});
    }
    AppendTriangles(mesh.vertices.size(), mesh.triangles, base);
    command.vertexCount = vertices.size() - command.firstVertex;
    command.indexCount = indices.size() - command.firstIndex;
}

} // namespace engine
