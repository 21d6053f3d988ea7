/*
 * Turns text into measured lines and draws them into one surface. The constructor does the layout
 * in a fixed order: markup is stripped into `plain` with its colours kept as runs, missing glyphs
 * are looked up, then each paragraph is cut into lines. Runs and lines are both byte ranges of
 * `plain`, so drawing only has to intersect them. The face is kept as a plain pointer and used
 * again by Render, so it must stay open as long as the layout is drawn.
 */
#include "engine/render/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

struct NamedColor {
    std::string_view name;
    std::string_view html;
};

constexpr std::array<NamedColor, 22> namedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

// Accepts a value with or without matching quotes, either as a # colour or as a name in any case:
// "RED" is lowered to red and becomes #ff0000. An empty result tells ParseMarkup to leave the tag
// in the text.
std::optional<Color> ParseTagColor(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with('#')) {
        return Color::FromHtml(value);
    }
    std::string lower(value);
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // of multi-byte characters can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const auto it = std::find_if(namedColors.begin(), namedColors.end(),
                                 [&](const NamedColor& named) { return named.name == lower; });
    return it != namedColors.end() ? Color::FromHtml(it->html) : std::nullopt;
}

// A line break is a line feed or a carriage return; one of each, in either order, is a single
// break, since texts written on different systems end their lines either way.
std::size_t BreakLength(std::string_view text, std::size_t at) {
    // The two characters must differ to form a pair, so "\n\n" is two breaks and "\r\n\n" is a
    // pair followed by a single one. `at` must already stand on a break.
    const bool pair =
        at + 1 < text.size() && (text[at + 1] == '\r' || text[at + 1] == '\n') && text[at + 1] != text[at];
    return pair ? 2 : 1;
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || codePoint == 0x7f;
}

SDL_Color ToSdl(Color color) {
    const auto byte = [](float v) {
        // Clamped before scaling so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

TextLayout::TextLayout(std::string_view text, TTF_Font* fontFace, bool richText, std::optional<int> wrapWidth)
    : face(fontFace) {
    ParseMarkup(text, richText);
    // Without a face nothing can be measured: there are no lines, the size stays zero and Render
    // gives null, but the plain text and runs are available.
    if (face == nullptr) {
        return;
    }
    FindMissingGlyphs();
    std::size_t begin = 0;
    // The paragraph after the last break is handled even when empty, so "a\n" gives two lines and
    // an empty text gives one.
    while (true) {
        const std::size_t brk = std::min(plain.find_first_of("\r\n", begin), plain.size());
        BreakParagraph(begin, brk, wrapWidth);
        if (brk == plain.size()) {
            break;
        }
        begin = brk + BreakLength(plain, brk);
    }
    if (!plain.empty()) {
        // The last line counts with its full height instead of the skip: three lines with skip 20
        // and height 18 take 2 * 20 + 18 = 58. An empty text keeps height 0 despite its one line.
        height = static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(face) + TTF_FontHeight(face);
    }
}

void TextLayout::FindMissingGlyphs() {
    std::size_t at = 0;
    while (at < plain.size()) {
        // Utf8::Next has to move `at` forward, since nothing else in the loop does.
        const char32_t codePoint = Utf8::Next(plain, at);
        if (IsControl(codePoint) || missing.find(codePoint) != std::u32string::npos) {
            continue;
        }
        if (TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) == 0) {
            missing.push_back(codePoint);
        }
    }
}

std::string_view TextLayout::LineText(std::size_t index) const {
    if (index >= lines.size()) {
        return {};
    }
    return std::string_view(plain).substr(lines[index].begin, lines[index].end - lines[index].begin);
}

bool TextLayout::HasColouredRuns() const {
    return std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.color.has_value(); });
}

// Colour tags nest; a tag that does not parse is shown as written.
void TextLayout::ParseMarkup(std::string_view text, bool richText) {
    std::vector<Color> stack;
    std::size_t runStart = 0;
    // Closes the run under the colour on top of the stack, so it must be called before the stack
    // changes. "a<color=red>b</color>c" gives [0,1) plain, [1,2) red and [2,3) plain; empty runs
    // are not stored.
    const auto flush = [&] {
        if (plain.size() > runStart) {
            runs.push_back(
                {runStart, plain.size(), stack.empty() ? std::nullopt : std::optional(stack.back())});
        }
        runStart = plain.size();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (richText && rest.starts_with(closeTag)) {
            flush();
            // A closing tag with nothing open is still removed from the text.
            if (!stack.empty()) {
                stack.pop_back();
            }
            at += closeTag.size();
            continue;
        }
        if (richText && rest.starts_with(openTag)) {
            const std::size_t end = rest.find('>');
            const auto color = end != std::string_view::npos
                                   ? ParseTagColor(rest.substr(openTag.size(), end - openTag.size()))
                                   : std::nullopt;
            // Otherwise control falls through and only the "<" is copied; the rest of the tag
            // follows as ordinary characters.
            if (color) {
                flush();
                stack.push_back(*color);
                at += end + 1;
                continue;
            }
        }
        plain.push_back(text[at]);
        ++at;
    }
    flush();
}

// Fills lines greedily. `at` is the end of what is known to fit, and each step tries to add the
// spaces before a word together with the word. At 10 pixels a character and a width of 50, "abc
// def" measures 30, then 70, so it breaks into "abc" and "def".
void TextLayout::BreakParagraph(std::size_t begin, std::size_t end, std::optional<int> wrapWidth) {
    if (!wrapWidth) {
        AddLine(begin, end);
        return;
    }
    const int maxWidth = std::max(*wrapWidth, 1);
    std::size_t lineStart = begin;
    std::size_t at = begin;
    while (at < end) {
        std::size_t wordEnd = at;
        while (wordEnd < end && plain[wordEnd] == ' ') {
            ++wordEnd;
        }
        while (wordEnd < end && plain[wordEnd] != ' ') {
            ++wordEnd;
        }
        // The whole line is measured again each time instead of summing word widths, so spacing
        // between neighbouring glyphs is included.
        if (Measure(lineStart, wordEnd) <= maxWidth) {
            at = wordEnd;
        } else if (at == lineStart) { // one word wider than the line: cut it
            const std::size_t cut = FitPrefix(lineStart, wordEnd, maxWidth);
            AddLine(lineStart, cut);
            lineStart = at = cut;
        } else {
            AddLine(lineStart, at);
            // Spaces at a wrap belong to neither line; the next one starts at a word.
            while (at < end && plain[at] == ' ') {
                ++at;
            }
            lineStart = at;
        }
    }
    // The second test gives an empty paragraph its blank line. The first is false when the spaces
    // skipped after a wrap reached the end, so no extra line appears.
    if (lineStart < end || lineStart == begin) {
        AddLine(lineStart, end);
    }
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    // Trailing spaces count neither in the range nor in the width, so centred and right-aligned
    // lines are placed by what is visible. Leading spaces stay.
    std::size_t trimmed = end;
    while (trimmed > begin && plain[trimmed - 1] == ' ') {
        --trimmed;
    }
    const int lineWidth = Measure(begin, trimmed);
    lines.push_back({begin, trimmed, lineWidth});
    width = std::max(width, lineWidth);
}

int TextLayout::Measure(std::size_t begin, std::size_t end) const {
    if (end <= begin) {
        return 0;
    }
    int w = 0;
    int h = 0;
    // SDL_ttf needs a terminated string, hence the copy. A failed measurement counts as width 0.
    const std::string part = plain.substr(begin, end - begin);
    return TTF_SizeUTF8(face, part.c_str(), &w, &h) == 0 ? w : 0;
}

// The longest start of [begin, end) that fits, cut between code points, never empty.
std::size_t TextLayout::FitPrefix(std::size_t begin, std::size_t end, int maxWidth) const {
    const std::string_view part(plain.data() + begin, end - begin);
    int extent = 0;
    int count = 0;
    const std::string copy(part);
    if (TTF_MeasureUTF8(face, copy.c_str(), maxWidth, &extent, &count) != 0) {
        count = 0;
    }
    // The count is in characters and is turned into bytes here. Taking at least the first
    // character's length keeps BreakParagraph advancing when even one glyph is too wide or
    // measuring fails; otherwise it would loop forever.
    return begin + std::max(Utf8::ByteOffset(part, static_cast<std::size_t>(std::max(count, 0))),
                            Utf8::SequenceLength(part, 0));
}

SurfacePtr TextLayout::Render(Color baseColor, TextAnchor alignment) const {
    if (face == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        return nullptr;
    }
    // Transparent pixels carry the text colour, so filtering at the edges does not darken it.
    const SDL_Color base = ToSdl(baseColor);
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, base.r, base.g, base.b, 0));
    const float across = AnchorFraction(alignment).x;
    const int lineSkip = TTF_FontLineSkip(face);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = static_cast<int>(std::lround((width - lines[i].width) * across));
        RenderLine(target.get(), lines[i], static_cast<int>(i) * lineSkip, x, baseColor);
    }
    return target;
}

void TextLayout::RenderLine(SDL_Surface* target, const Line& line, int y, int x, Color baseColor) const {
    for (const Run& run : runs) {
        // The part of the run on this line: run [3,8) and line [0,5) share [3,5). Runs are stored
        // in text order, so x can simply advance from one to the next.
        const std::size_t begin = std::max(run.begin, line.begin);
        const std::size_t end = std::min(run.end, line.end);
        if (begin >= end) {
            continue;
        }
        const std::string part = plain.substr(begin, end - begin);
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(face, part.c_str(), ToSdl(run.color.value_or(baseColor))));
        if (glyphs) {
            // Copies the glyphs' colour and alpha unchanged. Blending would mix the base colour
            // underneath into the soft edges of coloured runs.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            SDL_Rect place{x, y, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, target, &place);
        }
        // Advances even when drawing the part failed, so later runs keep their place.
        x += Measure(begin, end);
    }
}

} // namespace engine
