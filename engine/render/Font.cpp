/*
 * Reads a font file into memory and opens an SDL_ttf face from those bytes for each pixel size on
 * first request. Loading opens one size straight away, so content that is not a usable font gives
 * null instead of an object that fails later. Later sizes come from the same map, and the
 * destructor closes what it holds.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The library stays initialised for the rest of the process: faces may be closed late.
bool EnsureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        spdlog::error("The font library could not start: {}", TTF_GetError());
        return false;
    }
    return true;
}

} // namespace

Font::Font(std::string resourcePath, std::vector<unsigned char> fileBytes)
    : path(std::move(resourcePath)), bytes(std::move(fileBytes)) {}

Font::~Font() {
    for (auto& [size, face] : faces) {
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
    }
}

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::warn("Font {} could not be read", file.string());
        return nullptr;
    }
    std::vector<unsigned char> content((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    auto font = std::make_shared<Font>(path, std::move(content));
    if (font->AtSize(16) == nullptr) {
        return nullptr;
    }
    return font;
}

TTF_Font* Font::AtSize(int pixelSize) const {
    const int size = std::clamp(pixelSize, minPixelSize, maxPixelSize);
    if (const auto it = faces.find(size); it != faces.end()) {
        return it->second;
    }
    TTF_Font* face = nullptr;
    if (EnsureTtf() && !bytes.empty()) {
        // SDL reads this memory in place, so bytes must stay unchanged while a face is open; the
        // argument 1 below hands the stream to SDL_ttf to close.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        face = TTF_OpenFontRW(source, 1, size);
        if (face == nullptr) {
            spdlog::warn("Font {} could not be opened at size {}: {}", path, size, TTF_GetError());
        }
    }
    // A failure is stored as null too, so that size is neither retried nor warned about again.
    faces.emplace(size, face);
    return face;
}

} // namespace engine
