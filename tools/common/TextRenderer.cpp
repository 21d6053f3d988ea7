/*
 * Turns strings into canvases through SDL_ttf, with opened fonts kept in a map for reuse. A line
 * is rendered plain, or as an outlined copy with the plain one drawn over it; blocks stack such
 * lines and are trimmed to their ink only once complete. Fitting renders a block at a reference
 * size, estimates the final size from it and then steps down until the ink fits.
 */
#include "tools/common/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {

namespace {

constexpr int referenceSize = 48;
constexpr int smallestSize = 4;

Canvas RenderGlyphs(TTF_Font& font, const std::string& text, Color colour) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(&font, text.c_str(), {colour.r, colour.g, colour.b, colour.a});
    if (surface == nullptr) {
        throw std::runtime_error("cannot render text \"" + text + "\": " + TTF_GetError());
    }
    Canvas canvas = Canvas::FromSurface(*surface);
    SDL_FreeSurface(surface);
    return canvas;
}

} // namespace

TextRenderer::TextRenderer(std::filesystem::path regular, std::filesystem::path bold)
    : regularFile(std::move(regular)), boldFile(std::move(bold)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TextRenderer::~TextRenderer() {
    // The fonts must be closed while SDL_ttf is still running; left to the member destructors,
    // they would close after TTF_Quit.
    fonts.clear();
    TTF_Quit();
}

TTF_Font& TextRenderer::Font(FontWeight weight, int pixelSize, int outline) {
    const auto key = std::make_tuple(weight, pixelSize, outline);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        const std::filesystem::path& file = weight == FontWeight::Bold ? boldFile : regularFile;
        FontPtr font(TTF_OpenFont(file.string().c_str(), pixelSize), TTF_CloseFont);
        if (!font) {
            throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
        }
        TTF_SetFontOutline(font.get(), outline);
        // A font enters the map only once it is open and its outline is set, so a failed open is
        // tried again on the next call.
        found = fonts.emplace(key, std::move(font)).first;
    }
    return *found->second;
}

Canvas TextRenderer::RenderLine(const std::string& text, int pixelSize, const TextStyle& style) {
    Canvas plain = RenderGlyphs(Font(style.weight, pixelSize, 0), text, style.colour);
    if (style.outline <= 0) {
        return plain;
    }
    // The outlined rendering is larger by the outline on every side; the plain one goes on top.
    Canvas canvas = RenderGlyphs(Font(style.weight, pixelSize, style.outline), text, style.outlineColour);
    canvas.Draw(plain, style.outline, style.outline);
    return canvas;
}

Canvas TextRenderer::Render(const std::string& text, int pixelSize, const TextStyle& style) {
    return RenderLine(text, pixelSize, style).Trimmed();
}

Canvas TextRenderer::RenderLines(const std::vector<std::string>& lines, int pixelSize,
                                 const TextStyle& style) {
    // Spacing comes from the plain font even for outlined text, so an outline does not push the
    // lines apart.
    const int skip = TTF_FontLineSkip(&Font(style.weight, pixelSize, 0));
    std::vector<Canvas> rendered;
    int widest = 1;
    for (const std::string& line : lines) {
        rendered.push_back(RenderLine(line, pixelSize, style));
        widest = std::max(widest, rendered.back().Width());
    }
    const int tallest = rendered.empty() ? 1 : rendered.back().Height();
    // The last line needs its full height and the others only the line skip: three lines with a
    // skip of 50 and a height of 55 make 155. The max keeps the unsigned subtraction from wrapping
    // when there are no lines, which gives a 1 by 1 block.
    Canvas block(widest, skip * static_cast<int>(std::max<std::size_t>(rendered.size(), 1) - 1) + tallest);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        block.Draw(rendered[i], (widest - rendered[i].Width()) / 2, static_cast<int>(i) * skip);
    }
    return block.Trimmed();
}

Canvas TextRenderer::RenderFitted(const std::vector<std::string>& lines, float maxWidth, float maxHeight,
                                  const TextStyle& style) {
    // Ink grows almost linearly with the size, so one measurement gives a near guess.
    const Canvas reference = RenderLines(lines, referenceSize, style);
    const float scale = std::min(maxWidth / reference.Width(), maxHeight / reference.Height());
    // Rounded down: ink of 300 by 40 at size 48, fitted into 150 by 40, gives a scale of 0.5 and
    // size 24.
    int size = std::max(smallestSize, static_cast<int>(referenceSize * scale));
    Canvas fitted = RenderLines(lines, size, style);
    // Only ever shrinks the guess. At the smallest size the loop stops and the text is returned
    // even if it is still too large.
    while (size > smallestSize && (fitted.Width() > maxWidth || fitted.Height() > maxHeight)) {
        fitted = RenderLines(lines, --size, style);
    }
    return fitted;
}

} // namespace tools
