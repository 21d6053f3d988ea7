/*
 * Draws a text as one textured quad and keeps the rendered picture between draws. Draw asks
 * UpToDateCache for the picture, which is laid out and rendered again only when the key built by
 * CurrentKey, or a colour held in the pixels, has changed. Sizes inside layouts are in pixels,
 * while rectangles are in canvas units, and PixelScale converts between them. The const methods
 * share mutable state: the cache, the block drawn last, and flags that hold each warning to one
 * per object.
 */
#include "engine/ui/Text.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

int PixelSizeFor(int size, float pixelScale) {
    return static_cast<int>(std::lround(static_cast<float>(size) * pixelScale));
}

// A pixel of slack: rounding to whole pixels must not count as a fault.
constexpr float placementSlack = 1;

// Pads each code point to at least four hex digits, so an A and an emoji read as "U+0041 U+1F600".
// The cast makes the formatter print a number.
std::string CodePointList(const std::u32string& codePoints) {
    std::string list;
    for (const char32_t codePoint : codePoints) {
        list += fmt::format("{}U+{:04X}", list.empty() ? "" : " ", static_cast<std::uint32_t>(codePoint));
    }
    return list;
}

// Min and max put the two corners back in order when the transform mirrors an axis.
FloatRect WorldBounds(const Affine2& toScreen, Vector2 low, Vector2 high) {
    const Vector2 a = toScreen.Apply(low);
    const Vector2 b = toScreen.Apply(high);
    return FloatRect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                  {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// With an outer edge at 10, an inner edge at 9.2 still counts as inside and one at 8.9 does not.
bool Inside(const FloatRect& inner, const FloatRect& outer) {
    return inner.x >= outer.x - placementSlack && inner.y >= outer.y - placementSlack &&
           inner.Max().x <= outer.Max().x + placementSlack && inner.Max().y <= outer.Max().y + placementSlack;
}

// The shared area must exceed the slack both ways, so blocks that merely touch along an edge do
// not overlap.
bool Overlap(const FloatRect& a, const FloatRect& b) {
    const FloatRect common = a.Intersect(b);
    return common.width > placementSlack && common.height > placementSlack;
}

} // namespace

void Text::DescribeFields(FieldList<Text>& fields) {
    fields.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("supportRichText", &Text::supportRichText);
}

// The text's own font wins. Otherwise the default font is loaded on first need and kept in
// fallbackFont, which is not the font at fallbackFontPath that LayoutAt tries. A load that yields
// nothing is tried again at the next call, but the warning comes once. The result may be null.
const Font* Text::ResolvedFont() const {
    if (font) {
        return font.get();
    }
    if (!fallbackFont && Engine::HasCurrent()) {
        fallbackFont = Engine::Current().GetResources().Load<Font>(defaultFontPath);
    }
    if (!fallbackFont && !reportedMissingFont) {
        spdlog::warn("Text {} has no font: {} is missing", Owner().Path(), defaultFontPath);
        reportedMissingFont = true;
    }
    return fallbackFont.get();
}

// Texts render at the scale of their canvas, so they stay sharp in any window; the object's own
// scale (a popup growing in) stretches the rendered picture instead of rendering it again.
float Text::PixelScale() const {
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (canvas == nullptr) {
        return 1;
    }
    // The lower bound keeps the scale above zero, since Draw, PreferredSize and the overflow
    // warning divide by it. The absolute value covers a mirrored canvas.
    return std::clamp(std::abs(canvas->Owner().LossyScale().y), 0.01f, 100.0f);
}

// No value means that lines are not wrapped. A rectangle 200 units wide at scale 1.5 wraps at 300
// pixels.
std::optional<int> Text::WrapWidth(float pixelScale) const {
    if (horizontalOverflow != HorizontalWrapMode::Wrap) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(Owner().RectSize().x * pixelScale));
}

// Holds what the rendered picture depends on, apart from the colour, which UpToDateCache compares
// by itself. A new field that affects the layout has to be added here, or the old picture stays on
// screen.
Text::CacheKey Text::CurrentKey() const {
    return {text,
            ResolvedFont(),
            fontSize,
            alignment,
            horizontalOverflow,
            resizeTextForBestFit,
            resizeTextMinSize,
            resizeTextMaxSize,
            supportRichText,
            PixelScale(),
            Owner().RectSize()};
}

// The largest size in [min, max] whose text fits the rectangle; the minimum when none does.
int Text::FitSize(const Font& face, float pixelScale) const {
    const Vector2 room = Owner().RectSize() * pixelScale;
    // The half pixel matches the rounding in WrapWidth: room of 120.6 pixels wraps at 121, and a
    // line that fills those 121 pixels must still count as fitting.
    const auto fits = [&](int size) {
        const TextLayout layout(text, face.AtSize(PixelSizeFor(size, pixelScale)), supportRichText,
                                WrapWidth(pixelScale));
        return layout.Size().x <= room.x + 0.5f && layout.Size().y <= room.y + 0.5f;
    };
    // The bounds are forced into order and above zero, so a minimum of 20 with a maximum of 10
    // searches only size 20.
    int low = std::max(resizeTextMinSize, 1);
    int high = std::max(resizeTextMaxSize, low);
    // A binary search, which relies on a larger size never fitting where a smaller one did not.
    // From 10 to 40 the first try is 25; if it fits, the range becomes 25 to 40, otherwise 10 to
    // 24. Each try lays out the whole text.
    while (low < high) {
        // Rounds up so that the range shrinks each time: with 10 and 11 left it tries 11. Rounding
        // down would try 10 and, when that fits, loop forever.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Runs the best-fit search anew at each call rather than reading the cache, so it is right even
// before the first draw.
int Text::ShownFontSize() const {
    const Font* face = ResolvedFont();
    return resizeTextForBestFit && face != nullptr ? FitSize(*face, PixelScale()) : fontSize;
}

const Text::Cache* Text::UpToDateCache() const {
    const Font* face = text.empty() ? nullptr : ResolvedFont();
    if (face == nullptr) {
        // Dropping the cache also makes RenderedTexture return null once the text is emptied.
        cache.reset();
        return nullptr;
    }
    const CacheKey key = CurrentKey();
    // Only a picture with colour tags holds the text's colour. Alpha is left out of the comparison
    // because Draw applies it through the tint, so a fade does not render again.
    const bool recoloured = cache && cache->baked && cache->bakedColor.WithAlpha(1) != color.WithAlpha(1);
    if (cache && cache->key == key && !recoloured) {
        return &*cache;
    }
    const int shownSize = resizeTextForBestFit ? FitSize(*face, key.pixelScale) : fontSize;
    const TextLayout layout = LayoutAt(*face, shownSize, key.pixelScale);
    const bool baked = layout.HasColouredRuns();
    SurfacePtr pixels = layout.Render(baked ? color.WithAlpha(1) : Color::White(), alignment);
    // A layout that renders to nothing is cached with a null texture, so it is not tried again at
    // each draw.
    std::shared_ptr<const Texture> texture = pixels ? std::make_shared<Texture>(std::move(pixels)) : nullptr;
    cache = Cache{key, shownSize, std::move(texture), layout.Size(), baked, color};
    ReportLayoutFaults(layout, shownSize, key.pixelScale);
    return &*cache;
}

// The text in its font, or in the fallback font when only that one has all its characters.
TextLayout Text::LayoutAt(const Font& face, int shownSize, float pixelScale) const {
    const int pixels = PixelSizeFor(shownSize, pixelScale);
    TextLayout layout(text, face.AtSize(pixels), supportRichText, WrapWidth(pixelScale));
    // The second layout is made only when a glyph is missing. If the other font lacks any
    // character too, the first layout stands and its missing characters are the ones reported.
    if (layout.MissingGlyphs().empty() || !Engine::HasCurrent()) {
        return layout;
    }
    const auto fallback = Engine::Current().GetResources().Load<Font>(fallbackFontPath);
    if (fallback) {
        TextLayout other(text, fallback->AtSize(pixels), supportRichText, WrapWidth(pixelScale));
        if (other.MissingGlyphs().empty()) {
            return other;
        }
    }
    return layout;
}

// Runs only after a fresh render, so an unchanged text costs nothing here. Sizes are compared in
// pixels and logged in canvas units: 300 pixels at scale 2 read as 150.
void Text::ReportLayoutFaults(const TextLayout& layout, int shownSize, float pixelScale) const {
    if (!reported.missingGlyph && !layout.MissingGlyphs().empty()) {
        reported.missingGlyph = true;
        spdlog::warn("Text {} holds characters no font provides: {}", Owner().Path(),
                     CodePointList(layout.MissingGlyphs()));
    }
    const Vector2 room = Owner().RectSize() * pixelScale;
    // A rectangle without width has not been laid out yet.
    if (reported.overflow || horizontalOverflow != HorizontalWrapMode::Wrap || room.x <= 0) {
        return;
    }
    const Vector2 size = layout.Size();
    if (size.x > room.x + placementSlack || size.y > room.y + placementSlack) {
        reported.overflow = true;
        spdlog::warn("Text {} overflows its rectangle: {:.0f} x {:.0f} in {:.0f} x {:.0f} at size {}",
                     Owner().Path(), size.x / pixelScale, size.y / pixelScale, room.x / pixelScale,
                     room.y / pixelScale, shownSize);
    }
}

// Checked as drawn, since a text may be moved without being rendered again.
void Text::ReportPlacementFaults(const FloatRect& block) const {
    const Object* parent = Owner().Parent();
    if (parent == nullptr) {
        return;
    }
    // Wrapping texts are left out, as ReportLayoutFaults measures them against their own
    // rectangle.
    if (!reported.outsideParent && horizontalOverflow == HorizontalWrapMode::Overflow && parent->IsRect()) {
        const FloatRect room =
            WorldBounds(parent->LocalToWorld(), parent->RectMin(), parent->RectMin() + parent->RectSize());
        if (!room.IsEmpty() && !Inside(block, room)) {
            reported.outsideParent = true;
            spdlog::warn("Text {} leaves its parent {}", Owner().Path(), parent->Path());
        }
    }
    if (reported.overlap) {
        return;
    }
    for (const auto& sibling : parent->Children()) {
        // Copies of one template (a flight of effects) may stack by design.
        const Text* other =
            sibling.get() != &Owner() && sibling->ActiveInHierarchy() && sibling->Name() != Owner().Name()
                ? sibling->GetComponent<Text>()
                : nullptr;
        // A sibling that draws later still holds the block of its previous draw. The enabled and
        // active checks matter because a text that stopped drawing keeps its last block.
        if (other != nullptr && other->Enabled() && other->drawnBlock && Overlap(block, *other->drawnBlock)) {
            reported.overlap = true;
            spdlog::warn("Text {} is drawn over the text {}", Owner().Path(), sibling->Path());
            return;
        }
    }
}

void Text::Draw(DrawList& list) const {
    // Cleared first, so that each early return leaves the text marked as not drawn and siblings do
    // not test against an old block.
    drawnBlock.reset();
    const Color drawTint = DrawTint();
    // A fully transparent text skips layout and rendering and leaves the cache as it was.
    const Cache* current = drawTint.a > 0 ? UpToDateCache() : nullptr;
    if (current == nullptr || !current->texture) {
        return;
    }
    const Vector2 block = current->pixelSize / current->key.pixelScale;
    const Vector2 rectMin = Owner().RectMin();
    // The room left over is shared out by the anchor: a block 120 wide in a rectangle of 200
    // leaves 80, and a fraction of 0.5 puts 40 before it. A block larger than the rectangle makes
    // this negative and sticks out.
    const Vector2 low = rectMin + (Owner().RectSize() - block).Scale(AnchorFraction(alignment));
    Affine2 toScreen = Owner().LocalToWorld();
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const Vector2 corner = toScreen.Apply(low);
    // Moves the whole quad, not one corner, so its size is kept: a corner at 10.3 shifts
    // everything by -0.3.
    toScreen.tx += std::round(corner.x) - corner.x;
    toScreen.ty += std::round(corner.y) - corner.y;
    // Colour tags put the colours into the pixels; otherwise the white picture takes the colour.
    const Color shade = current->baked ? drawTint.WithAlpha(drawTint.a * color.a) : color * drawTint;
    const Vector2 high = low + block;
    const std::array<DrawVertex, 4> corners{{
        {toScreen.Apply(low), shade, {0, 0}},
        {toScreen.Apply({low.x, high.y}), shade, {0, 1}},
        {toScreen.Apply(high), shade, {1, 1}},
        {toScreen.Apply({high.x, low.y}), shade, {1, 0}},
    }};
    constexpr std::array<int, 6> quad{0, 1, 3, 1, 2, 3}; // as Mesh::AddQuad splits it
    list.AddTriangles(current->texture, corners, quad);
    drawnBlock = WorldBounds(toScreen, low, high);
    // Once both faults are reported, the walk over the siblings is spared.
    if (!reported.outsideParent || !reported.overlap) {
        ReportPlacementFaults(*drawnBlock);
    }
}

// Lays the text out twice, since the width is wanted without wrapping and the height with it. An
// empty text, or one without a font, prefers no size at all.
Vector2 Text::PreferredSize() const {
    const Font* face = text.empty() ? nullptr : ResolvedFont();
    if (face == nullptr) {
        return {};
    }
    const float scale = PixelScale();
    TTF_Font* sized = face->AtSize(PixelSizeFor(ShownFontSize(), scale));
    const float unwrapped = TextLayout(text, sized, supportRichText, std::nullopt).Size().x;
    const float wrapped = TextLayout(text, sized, supportRichText, WrapWidth(scale)).Size().y;
    return Vector2{unwrapped, wrapped} / scale;
}

} // namespace engine
