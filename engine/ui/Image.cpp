/*
 * Draws a sprite or plain colour over the object's rectangle from a cached mesh. Draw goes through
 * CurrentMesh, which compares a key of the inputs with the key of the last build and calls
 * OnPopulateMesh only when they differ or the mesh was marked dirty. The populate methods append
 * vertices in local space, with the area from GetDrawingDimensions and texture coordinates from
 * OuterUv. The cache members are mutable because the rebuild happens inside const drawing calls.
 */
#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "engine/render/ChannelByte.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr FloatRect wholeTexture{0, 0, 1, 1};

// The corners go in as low left, high left, high right, low right. AddQuad is given just the first
// index, so the four must be added in a row and in this order.
void AddRect(Mesh& mesh, const FloatRect& area, const FloatRect& uv, Color color) {
    const int first = mesh.AddVertex(area.Min(), color, uv.Min());
    mesh.AddVertex({area.x, area.y + area.height}, color, {uv.x, uv.y + uv.height});
    mesh.AddVertex(area.Max(), color, uv.Max());
    mesh.AddVertex({area.x + area.width, area.y}, color, {uv.x + uv.width, uv.y});
    mesh.AddQuad(first);
}

// Where a ray from the centre at `angle` leaves the rectangle. Angles are taken as if the
// rectangle were square, so each corner is passed after an eighth of a turn.
Vector2 EdgePoint(const FloatRect& area, float angle) {
    // Dividing by the larger component pushes the direction out to a square of half side 1: at an
    // eighth of a turn (0.71, 0.71) becomes (1, 1), which Scale then maps to the rectangle's
    // corner. That component is at least about 0.71, so the division never meets zero.
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const Vector2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    const Vector2 half{area.width / 2, area.height / 2};
    return area.Min() + half + onSquare.Scale(half);
}

Vector2 UvAt(const FloatRect& area, Vector2 point) {
    return {area.width > 0 ? (point.x - area.x) / area.width : 0,
            area.height > 0 ? (point.y - area.y) / area.height : 0};
}

} // namespace

void Image::DescribeFields(FieldList<Image>& fields) {
    fields.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise);
}

void Image::Draw(DrawList& list) const {
    // Meshes are painted in `color`, so the drawn alpha is the colour's times the tint's.
    if (DrawsNothing(DrawColor().a)) {
        return;
    }
    const Color drawTint = DrawTint();
    // The vertices are in local space and the matrix is applied here, so moving the object needs
    // no new mesh.
    list.AddMesh(sprite ? sprite->texture : nullptr, CurrentMesh(), Owner().LocalToWorld(), drawTint);
}

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    // With both anchors at one point, sizeDelta is the whole size and not an addition to a
    // stretched span.
    RectTransform& rect = Owner().EnsureRect();
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->size;
}

// The values must follow the member order of MeshKey. The sprite is compared by address, so a
// change inside the same sprite object, like any extra input of a derived image, goes unnoticed
// until SetVerticesDirty is called.
Image::MeshKey Image::CurrentKey() const {
    const Vector2 min = Owner().RectMin();
    return {FloatRect::FromCorners(min, min + Owner().RectSize()),
            sprite.get(),
            type,
            preserveAspect,
            fillMethod,
            fillAmount,
            fillOrigin,
            fillClockwise,
            color};
}

const Mesh& Image::CurrentMesh() const {
    const MeshKey key = CurrentKey();
    // Before the first build `builtFor` is empty and so differs from every key. Populating only
    // appends, hence the Clear first.
    if (verticesDirty || builtFor != key) {
        mesh.Clear();
        OnPopulateMesh(mesh);
        builtFor = key;
        verticesDirty = false;
    }
    return mesh;
}

FloatRect Image::OuterUv() const {
    return sprite ? wholeTexture : FloatRect{};
}

FloatRect Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    const Vector2 min = Owner().RectMin();
    const Vector2 size = Owner().RectSize();
    FloatRect area = FloatRect::FromCorners(min, min + size);
    // Sizes of zero or less would make the ratios below meaningless, so the full rectangle is
    // returned.
    if (!shouldPreserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || size.x <= 0 ||
        size.y <= 0) {
        return area;
    }
    const Vector2 pivot = Owner().Rect() != nullptr ? Owner().Rect()->pivot : Vector2{0.5f, 0.5f};
    const float spriteAspect = sprite->size.x / sprite->size.y;
    // The side that limits the sprite stays whole and the other shrinks. A 50 by 50 sprite in a
    // 200 by 100 rectangle has aspect 1 against 2, so the width becomes 100; with pivot x 0.5 the
    // area moves right by half of the spare 100, that is 50.
    if (spriteAspect > size.x / size.y) {
        area.height = size.x / spriteAspect;
        area.y += (size.y - area.height) * pivot.y;
    } else {
        area.width = size.y * spriteAspect;
        area.x += (size.x - area.width) * pivot.x;
    }
    return area;
}

void Image::OnPopulateMesh(Mesh& target) const {
    switch (type) {
    case ImageType::Sliced:
        PopulateSliced(target);
        break;
    case ImageType::Filled:
        PopulateFilled(target);
        break;
    default:
        PopulateSimple(target, GetDrawingDimensions(preserveAspect));
        break;
    }
}

void Image::PopulateSimple(Mesh& target, const FloatRect& area) const {
    AddRect(target, area, OuterUv(), color);
}

void Image::PopulateSliced(Mesh& target) const {
    // Slicing always covers the full rectangle; `preserveAspect` has no effect here.
    const FloatRect area = GetDrawingDimensions(false);
    // Without a border there is nothing to slice, and the sprite size is a divisor further down,
    // so these cases are drawn as a simple image.
    if (!sprite || sprite->border.IsZero() || sprite->size.x <= 0 || sprite->size.y <= 0) {
        PopulateSimple(target, area);
        return;
    }
    const SpriteBorder& border = sprite->border;
    // A rectangle narrower than its borders shrinks them in proportion.
    const float shrinkX = std::min(1.0f, area.width / std::max(border.left + border.right, 1e-6f));
    // Borders of 20 and 20 in a height of 30 give 30 / 40 = 0.75, so each takes 15 and the middle
    // row has no height. The 1e-6 avoids a division by zero when both borders are 0.
    const float shrinkY = std::min(1.0f, area.height / std::max(border.bottom + border.top, 1e-6f));
    const std::array<float, 4> xs{area.x, area.x + border.left * shrinkX,
                                  area.x + area.width - border.right * shrinkX, area.x + area.width};
    const std::array<float, 4> ys{area.y, area.y + border.bottom * shrinkY,
                                  area.y + area.height - border.top * shrinkY, area.y + area.height};
    // Texture cuts use the unshrunk borders, so a squeezed border still shows its whole part of
    // the sprite. A width of 100 with borders 20 and 30 gives 0, 0.2, 0.7, 1.
    const std::array<float, 4> us{0, border.left / sprite->size.x, 1 - border.right / sprite->size.x, 1};
    const std::array<float, 4> vs{0, border.bottom / sprite->size.y, 1 - border.top / sprite->size.y, 1};
    const int first = static_cast<int>(target.VertexCount());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            target.AddVertex({xs[column], ys[row]}, color, {us[column], vs[row]});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Vertices lie four to a row, so the one above is 4 further on: row 1, column 2 starts
            // at first + 6 and its upper neighbour is first + 10.
            const int lowLeft = first + row * 4 + column;
            const int highLeft = lowLeft + 4;
            target.AddTriangle(lowLeft, highLeft, lowLeft + 1); // split as Mesh::AddQuad does
            target.AddTriangle(highLeft, highLeft + 1, lowLeft + 1);
        }
    }
}

void Image::PopulateFilled(Mesh& target) const {
    const FloatRect area = GetDrawingDimensions(preserveAspect);
    // The mesh stays empty, so nothing of the image shows.
    if (fillAmount <= 0 || area.IsEmpty()) {
        return;
    }
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadialFill(target, area);
    } else {
        PopulateLinearFill(target, area, fillMethod == FillMethod::Vertical);
    }
}

void Image::PopulateLinearFill(Mesh& target, const FloatRect& area, bool vertical) const {
    const float amount = std::min(fillAmount, 1.0f);
    FloatRect part = area;
    FloatRect uv = OuterUv();
    // The references choose the axis once, so the steps below change `part` and `uv` alike and the
    // sprite is cropped, not squeezed. Width 200 at amount 0.25 from the right gives extent 50,
    // start moved by 150 and, with a sprite, a texture start of 0.75.
    float& extent = vertical ? part.height : part.width;
    float& start = vertical ? part.y : part.x;
    float& uvExtent = vertical ? uv.height : uv.width;
    float& uvStart = vertical ? uv.y : uv.x;
    // The full lengths must be read before the scaling below, which writes through the same
    // references.
    const float fullExtent = extent;
    const float fullUv = uvExtent;
    extent *= amount;
    uvExtent *= amount;
    if (fillOrigin == 1) { // from the right or the top
        start += fullExtent - extent;
        uvStart += fullUv - uvExtent;
    }
    AddRect(target, part, uv, color);
}

// A fan from the centre, through every corner that the swept angle passes.
void Image::PopulateRadialFill(Mesh& target, const FloatRect& area) const {
    constexpr std::array<float, 4> originAngles{-0.25f * fullTurn, 0, 0.25f * fullTurn, 0.5f * fullTurn};
    // An origin outside 0 to 3 takes the nearest valid one, which keeps the index inside the
    // array.
    const float start = originAngles[static_cast<std::size_t>(std::clamp(fillOrigin, 0, 3))];
    const float sweep = std::min(fillAmount, 1.0f) * fullTurn;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // Stops are angles travelled from the start in the fill direction, not absolute angles.
    std::vector<float> stops{0};
    for (const float cornerAngle : {fullTurn / 8, fullTurn * 3 / 8, fullTurn * 5 / 8, fullTurn * 7 / 8}) {
        // fmod keeps the sign of its first argument, so negative results get a full turn added.
        // Clockwise from the bottom (-90 degrees), the corner at 225 gives -315, hence 45: with
        // amount 0.25 the stops are 0, 45 and 90 degrees.
        float travelled = std::fmod(direction * (cornerAngle - start), fullTurn);
        if (travelled < 0) {
            travelled += fullTurn;
        }
        if (travelled > 0 && travelled < sweep) {
            stops.push_back(travelled);
        }
    }
    // Corners were visited by absolute angle, so they need sorting by distance travelled. The
    // sweep is larger than each of them and goes last.
    std::sort(stops.begin(), stops.end());
    stops.push_back(sweep);
    const Vector2 centre = area.Min() + Vector2{area.width / 2, area.height / 2};
    const FloatRect uv = OuterUv();
    const auto uvOf = [&](Vector2 p) {
        const Vector2 t = UvAt(area, p);
        return Vector2{uv.x + t.x * uv.width, uv.y + t.y * uv.height};
    };
    const int hub = target.AddVertex(centre, color, uvOf(centre));
    // -1 marks that no edge point exists yet; each later stop closes one triangle with the hub and
    // the point before it. A full fill has six stops and five triangles.
    int previous = -1;
    for (const float stop : stops) {
        const Vector2 edge = EdgePoint(area, start + direction * stop);
        const int current = target.AddVertex(edge, color, uvOf(edge));
        if (previous >= 0) {
            target.AddTriangle(hub, previous, current);
        }
        previous = current;
    }
}

} // namespace engine
