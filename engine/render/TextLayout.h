#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SdlPointers.h"
#include "engine/render/TextAnchor.h"

#include <SDL_ttf.h>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text broken into lines for one face: colour tags parsed out, lines broken at line feeds and
// carriage returns (a pair of the two is one break, and neither is drawn) and, when a wrap width
// is given, between words (inside a word only when it alone is too wide). Sizes are in pixels of
// the face.
class TextLayout final {
public:
    TextLayout(std::string_view text, TTF_Font* face, bool richText, std::optional<int> wrapWidth);

    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    std::size_t LineCount() const { return lines.size(); }
    // The characters one line draws.
    std::string_view LineText(std::size_t index) const;
    bool HasColouredRuns() const;
    const std::string& PlainText() const { return plain; }
    // The characters of the text that the face has no glyph for, each once, in order of appearance.
    const std::u32string& MissingGlyphs() const { return missing; }

    // The lines drawn into one picture, each placed across it by `alignment`; text outside
    // colour tags takes `baseColor`. None for a text without visible size.
    SurfacePtr Render(Color baseColor, TextAnchor alignment) const;

private:
    struct Run {
        std::size_t begin;
        std::size_t end;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        int width;
    };

    void ParseMarkup(std::string_view text, bool richText);
    void FindMissingGlyphs();
    void BreakParagraph(std::size_t begin, std::size_t end, std::optional<int> wrapWidth);
    void AddLine(std::size_t begin, std::size_t end);
    int Measure(std::size_t begin, std::size_t end) const;
    std::size_t FitPrefix(std::size_t begin, std::size_t end, int maxWidth) const;
    void RenderLine(SDL_Surface* target, const Line& line, int y, int x, Color baseColor) const;

    TTF_Font* face;
    std::string plain;
    std::vector<Run> runs;
    std::vector<Line> lines;
    std::u32string missing;
    int width = 0;
    int height = 0;
};

} // namespace engine
