#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/Color.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tools {

enum class FontWeight { Regular, Bold };

// How a text is drawn: its face, colour and an optional outline around each glyph.
struct TextStyle {
    FontWeight weight = FontWeight::Bold;
    Color colour{0, 0, 0, 255};
    int outline = 0;
    Color outlineColour{0, 0, 0, 255};
};

// Renders text with SDL2_ttf into canvases cropped to the ink, so callers centre what the eye
// sees rather than the font's line box. Fonts are opened once per weight and size.
class TextRenderer final {
public:
    TextRenderer(std::filesystem::path regular, std::filesystem::path bold);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    Canvas Render(const std::string& text, int pixelSize, const TextStyle& style);
    // Lines centred under one another at the font's line spacing.
    Canvas RenderLines(const std::vector<std::string>& lines, int pixelSize, const TextStyle& style);
    // The largest rendering whose ink fits the box.
    Canvas RenderFitted(const std::vector<std::string>& lines, float maxWidth, float maxHeight,
                        const TextStyle& style);

private:
    using FontPtr = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    // Outlined and plain glyphs come from separate fonts: changing the outline of an open font
    // empties its glyph cache.
    TTF_Font& Font(FontWeight weight, int pixelSize, int outline);
    Canvas RenderLine(const std::string& text, int pixelSize, const TextStyle& style);

    std::filesystem::path regularFile;
    std::filesystem::path boldFile;
    std::map<std::tuple<FontWeight, int, int>, FontPtr> fonts;
};

} // namespace tools
