#pragma once

#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class DrawList;

// Picks the triangles of a frame's draw list that leave a mark on it. It drops those whose
// alpha rounds to zero, those outside the frame or their clip area, and those wholly under an
// opaque rectangle drawn later: a plain colour or an opaque texture, at full alpha.
class OcclusionCulling final {
public:
    // A stretch of one command's triangles; indices as in DrawList::Indices().
    struct Run {
        std::size_t command = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        constexpr bool operator==(const Run&) const = default;
    };

    // The runs worth drawing on a frame of `frameSize` pixels, in drawing order. The result
    // stays valid until the next call.
    const std::vector<Run>& Cull(const DrawList& list, Vector2 frameSize);
    std::size_t DroppedTriangles() const { return dropped; }

    // Whole pixels, left and bottom inclusive, right and top exclusive.
    struct PixelRect {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool IsEmpty() const { return right <= left || top <= bottom; }
        bool Contains(const PixelRect& o) const {
            return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
        }
        PixelRect Intersect(const PixelRect& o) const;
        long long Area() const { return static_cast<long long>(right - left) * (top - bottom); }
    };

private:
    // A quad (two triangles that make an axis-aligned rectangle) or a lone triangle.
    struct Piece {
        std::size_t command;
        std::size_t firstIndex;
        std::size_t indexCount;
        PixelRect marks;                 // the pixels it may change; empty when none
        std::optional<PixelRect> paints; // the pixels it surely paints opaque
    };

    void CollectPieces(const DrawList& list, const PixelRect& frame);
    void CollectCommandPieces(const DrawList& list, std::size_t command, const PixelRect& frame);
    bool Hidden(const PixelRect& marks) const;
    void AddCover(const PixelRect& cover);
    void BuildRuns(const std::vector<bool>& keep);

    std::vector<Piece> pieces;
    std::vector<PixelRect> covers;
    std::vector<bool> keep;
    std::vector<Run> runs;
    std::size_t dropped = 0;
};

} // namespace engine
