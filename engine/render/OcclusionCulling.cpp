/*
 * Decides which triangles of a draw list can still be seen, so that a renderer can skip the rest.
 * Each command is cut into pieces, a pair of triangles sharing an edge or a lone one, with two
 * pixel areas: what the piece may touch, rounded outwards, and what it surely fills, rounded
 * inwards. The pieces are then walked from the last drawn to the first, testing the outer area
 * against the filled areas gathered so far. Both roundings lean towards keeping a piece, and the
 * survivors are joined into runs in drawing order.
 */
#include "engine/render/OcclusionCulling.h"

#include "engine/render/ChannelByte.h"
#include "engine/render/DrawList.h"
#include "engine/render/QuadShape.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {

namespace {

// Enough for the screens and panels stacked on a frame; beyond it the smallest covers go.
constexpr std::size_t maxCovers = 32;

struct Bounds {
    float minX;
    float minY;
    float maxX;
    float maxY;
};

Bounds BoundsOf(std::span<const DrawVertex* const> corners) {
    Bounds b{corners[0]->position.x, corners[0]->position.y, corners[0]->position.x, corners[0]->position.y};
    for (const DrawVertex* v : corners) {
        b.minX = std::min(b.minX, v->position.x);
        b.minY = std::min(b.minY, v->position.y);
        b.maxX = std::max(b.maxX, v->position.x);
        b.maxY = std::max(b.maxY, v->position.y);
    }
    return b;
}

bool IsRectangle(std::span<const DrawVertex* const, 4> corners) {
    return IsAxisAlignedRectangle(
        {corners[0]->position, corners[1]->position, corners[2]->position, corners[3]->position});
}

// Compares what reaches the screen: two floats that differ by less than a byte step still draw as
// one colour.
bool SameBytes(const Color& x, const Color& y) {
    return ChannelByte(x.r) == ChannelByte(y.r) && ChannelByte(x.g) == ChannelByte(y.g) &&
           ChannelByte(x.b) == ChannelByte(y.b) && ChannelByte(x.a) == ChannelByte(y.a);
}

// A rectangle that the renderer fills with one opaque colour or a whole-pixel span of an
// opaque texture, so nothing under it shows.
bool PaintsOpaque(std::span<const DrawVertex* const, 4> corners, const Texture* texture) {
    const Color& first = corners[0]->color;
    if (!DrawsOpaque(first.a) || !std::all_of(corners.begin(), corners.end(), [&](const DrawVertex* v) {
            return SameBytes(v->color, first);
        })) {
        return false;
    }
    if (texture == nullptr) {
        return true;
    }
    if (!texture->IsOpaque()) {
        return false;
    }
    float minU = 1;
    float minV = 1;
    float maxU = 0;
    float maxV = 0;
    for (const DrawVertex* v : corners) {
        // Written as a negated test so that a NaN coordinate is turned down as well.
        if (!(v->uv.x >= 0 && v->uv.x <= 1 && v->uv.y >= 0 && v->uv.y <= 1)) {
            return false;
        }
        minU = std::min(minU, v->uv.x);
        maxU = std::max(maxU, v->uv.x);
        minV = std::min(minV, v->uv.y);
        maxV = std::max(maxV, v->uv.y);
    }
    // A span under a pixel of the texture may be skipped by the renderer.
    return (maxU - minU) * static_cast<float>(texture->Width()) >= 1 &&
           (maxV - minV) * static_cast<float>(texture->Height()) >= 1;
}

bool Integral(float value) {
    return std::floor(value) == value;
}

} // namespace

// Areas that do not meet give an inverted rectangle (right below left), not a zero one; IsEmpty()
// covers both.
OcclusionCulling::PixelRect OcclusionCulling::PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
            std::min(top, o.top)};
}

namespace {

// Every pixel that an area touches.
OcclusionCulling::PixelRect OuterPixels(float minX, float minY, float maxX, float maxY) {
    return {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
            static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
}

// The pixels that a filled rectangle surely paints. The renderer truncates a rectangle's
// corner and size on their own, so off the pixel grid an edge may lose one more pixel.
OcclusionCulling::PixelRect InnerPixels(const Bounds& b) {
    // An area from x 10 to 20 keeps pixels 10 to 19. From 10.5 to 20.5 the bounds round to 11 and
    // 20, then shrink to 12 and 19, so 12 to 18 remain. Claiming a pixel that is not painted would
    // hide something that shows.
    const int shrinkX = Integral(b.minX) && Integral(b.maxX) ? 0 : 1;
    const int shrinkY = Integral(b.minY) && Integral(b.maxY) ? 0 : 1;
    return {static_cast<int>(std::ceil(b.minX)) + shrinkX, static_cast<int>(std::ceil(b.minY)) + shrinkY,
            static_cast<int>(std::floor(b.maxX)) - shrinkX, static_cast<int>(std::floor(b.maxY)) - shrinkY};
}

} // namespace

const std::vector<OcclusionCulling::Run>& OcclusionCulling::Cull(const DrawList& list, Vector2 frameSize) {
    const PixelRect frame{0, 0, static_cast<int>(std::lround(frameSize.x)),
                          static_cast<int>(std::lround(frameSize.y))};
    pieces.clear();
    covers.clear();
    CollectPieces(list, frame);
    keep.assign(pieces.size(), false);
    dropped = 0;
    // Going backwards means that the covers known at this point all belong to pieces drawn later,
    // which are the ones that can hide this piece.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Piece& piece = pieces[i];
        keep[i] = !piece.marks.IsEmpty() && !Hidden(piece.marks);
        if (!keep[i]) {
            dropped += piece.indexCount / 3;
            continue;
        }
        // A thin rectangle may have no surely painted pixel. Its inverted area must not become a
        // cover, since with both sides negative Area() would come out positive.
        if (piece.paints && !piece.paints->IsEmpty()) {
            AddCover(*piece.paints);
        }
    }
    BuildRuns(keep);
    return runs;
}

void OcclusionCulling::CollectPieces(const DrawList& list, const PixelRect& frame) {
    for (std::size_t c = 0; c < list.Commands().size(); ++c) {
        CollectCommandPieces(list, c, frame);
    }
}

void OcclusionCulling::CollectCommandPieces(const DrawList& list, std::size_t c, const PixelRect& frame) {
    const DrawList::Command& command = list.Commands()[c];
    const std::span<const int> indices(list.Indices().data() + command.firstIndex, command.indexCount);
    // A command's indices count from its own first vertex, not from the start of the list.
    const auto vertex = [&](int i) {
        return &list.Vertices()[command.firstVertex + static_cast<std::size_t>(i)];
    };
    PixelRect area = frame;
    if (command.clip) {
        const FloatRect& clip = *command.clip;
        // Rounded outwards, as the SDL renderer rounds its clip, so the same area can limit both
        // marks and paints.
        area = OuterPixels(clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
        // Emptiness is tested on the clip itself: one of zero width at x 10.5 would round out to a
        // pixel column from 10 to 11.
        area = clip.IsEmpty() ? PixelRect{} : area.Intersect(frame);
    }
    for (std::size_t i = 0; i + 3 <= indices.size();) {
        std::array<int, 4> quad{};
        // A pair that shares an edge is kept or dropped as one piece even when it is no rectangle;
        // it just cannot become a cover then. Otherwise the scan moves on by one triangle, so a
        // pair can start at the next one.
        const bool paired =
            i + 6 <= indices.size() && ShareAnEdge(indices.subspan(i, 3), indices.subspan(i + 3, 3), quad);
        const std::size_t count = paired ? 6 : 3;
        // A lone triangle repeats its third corner to fill the four places, which changes neither
        // its bounds nor the alpha test.
        const std::array<const DrawVertex*, 4> corners{
            vertex(paired ? quad[0] : indices[i]), vertex(paired ? quad[1] : indices[i + 1]),
            vertex(paired ? quad[2] : indices[i + 2]), vertex(paired ? quad[3] : indices[i + 2])};
        const Bounds bounds = BoundsOf(corners);
        Piece piece{c, command.firstIndex + i, count, {}, std::nullopt};
        const bool seen = std::any_of(corners.begin(), corners.end(),
                                      [](const DrawVertex* v) { return !DrawsNothing(v->color.a); });
        if (seen) {
            piece.marks = OuterPixels(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY).Intersect(area);
            if (paired && IsRectangle(corners) && PaintsOpaque(corners, command.texture.get())) {
                piece.paints = InnerPixels(bounds).Intersect(area);
            }
        }
        pieces.push_back(piece);
        i += count;
    }
}

// One cover must contain the whole area. Covers of 0 to 50 and 50 to 100 do not hide a piece from
// 40 to 60, which is then drawn needlessly but correctly.
bool OcclusionCulling::Hidden(const PixelRect& marks) const {
    return std::any_of(covers.begin(), covers.end(),
                       [&](const PixelRect& cover) { return cover.Contains(marks); });
}

// Skips an area that a known cover already contains, as it could hide nothing new. When the list
// is full, the new area replaces the smallest one only if it is larger; losing a cover costs
// drawing time, not correctness.
void OcclusionCulling::AddCover(const PixelRect& cover) {
    if (Hidden(cover)) {
        return;
    }
    if (covers.size() < maxCovers) {
        covers.push_back(cover);
        return;
    }
    const auto smallest =
        std::min_element(covers.begin(), covers.end(),
                         [](const PixelRect& x, const PixelRect& y) { return x.Area() < y.Area(); });
    if (smallest->Area() < cover.Area()) {
        *smallest = cover;
    }
}

void OcclusionCulling::BuildRuns(const std::vector<bool>& kept) {
    runs.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!kept[i]) {
            continue;
        }
        const Piece& piece = pieces[i];
        // Neighbouring pieces of one command are joined: indices 0 to 5 and 6 to 11 become one run
        // of 12. A dropped piece between two kept ones leaves a gap and so starts a new run, as
        // does a change of command, which may bring another clip or texture.
        if (!runs.empty() && runs.back().command == piece.command &&
            runs.back().firstIndex + runs.back().indexCount == piece.firstIndex) {
            runs.back().indexCount += piece.indexCount;
        } else {
            runs.push_back({piece.command, piece.firstIndex, piece.indexCount});
        }
    }
}

} // namespace engine
