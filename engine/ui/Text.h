#pragma once

#include "engine/render/FloatRect.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ITextSource.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class TextLayout;
class Texture;

enum class HorizontalWrapMode { Wrap, Overflow };

// UTF-8 text drawn in its rectangle. Lines wrap at the rectangle's width (or overflow it),
// the block sits where `alignment` says, and with best fit the size shrinks until the text
// fits. Colour tags (<color=red>, <color=#ff0000>) recolour parts when rich text is on. The
// text is rendered once into a texture at the canvas's pixel scale and reused until what it
// shows changes; a colour change alone only re-tints it.
//
// A text that does not fit or cannot be drawn says so in the log, once per object: a wrapping
// text taller or wider than its rectangle at the size it is shown, an overflowing text that
// leaves its parent's rectangle, a text drawn over another text beside it, and a character that
// the font has no glyph for.
class Text final : public Graphic, public ITextSource {
public:
    static constexpr const char* defaultFontPath = "Fonts/DejaVuSans";
    // Draws a text whose characters the font lacks, when it has them all.
    static constexpr const char* fallbackFontPath = "Fonts/DroidSansFallbackFull";

    std::string text;
    std::shared_ptr<const Font> font; // none: the default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool supportRichText = true;

    static void DescribeFields(FieldList<Text>& fields);

    void Draw(DrawList& list) const override;
    std::string GetText() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }

    // The unwrapped width and the height at the rectangle's width, in canvas units.
    Vector2 PreferredSize() const;
    // The font size in use: `fontSize`, or the best fit.
    int ShownFontSize() const;
    // The texture drawn last; none before the first draw or for an empty text.
    std::shared_ptr<const Texture> RenderedTexture() const { return cache ? cache->texture : nullptr; }

private:
    struct CacheKey {
        std::string text;
        const Font* font;
        int fontSize;
        TextAnchor alignment;
        HorizontalWrapMode wrap;
        bool bestFit;
        int minSize;
        int maxSize;
        bool richText;
        float pixelScale;
        Vector2 rectSize;
        bool operator==(const CacheKey&) const = default;
    };
    struct Cache {
        CacheKey key;
        int shownSize;
        std::shared_ptr<const Texture> texture;
        Vector2 pixelSize;
        bool baked; // colour tags present: the colour is in the pixels, not the tint
        Color bakedColor;
    };

    const Font* ResolvedFont() const;
    float PixelScale() const;
    CacheKey CurrentKey() const;
    int FitSize(const Font& face, float pixelScale) const;
    std::optional<int> WrapWidth(float pixelScale) const;
    const Cache* UpToDateCache() const;
    TextLayout LayoutAt(const Font& face, int shownSize, float pixelScale) const;
    void ReportLayoutFaults(const TextLayout& layout, int shownSize, float pixelScale) const;
    void ReportPlacementFaults(const FloatRect& block) const;

    struct Reported {
        bool overflow = false;
        bool outsideParent = false;
        bool overlap = false;
        bool missingGlyph = false;
    };

    mutable std::shared_ptr<const Font> fallbackFont;
    mutable bool reportedMissingFont = false;
    mutable std::optional<Cache> cache;
    mutable Reported reported;
    // Where the text was drawn last, on screen; none when it was not drawn.
    mutable std::optional<FloatRect> drawnBlock;
};

} // namespace engine
