#pragma once

#include "engine/resources/ResourceIndex.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A TrueType font resource ("Fonts/DejaVuSans"). The file is read once; a face is opened for
// each pixel size that texts ask for and kept while the font lives.
class Font final {
public:
    static constexpr ResourceKind resourceKind = ResourceKind::Font;

    Font(std::string path, std::vector<unsigned char> fileBytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    static std::shared_ptr<Font> LoadFromFile(const std::filesystem::path& file, const std::string& path);

    const std::string& Path() const { return path; }
    // The face at a pixel size (clamped to a sane range); null when it cannot be opened.
    TTF_Font* AtSize(int pixelSize) const;

    static constexpr int minPixelSize = 1;
    static constexpr int maxPixelSize = 512;

private:
    std::string path;
    std::vector<unsigned char> bytes;
    mutable std::map<int, TTF_Font*> faces;
};

} // namespace engine
