#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <atomic>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view fileScheme = "file://";

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Texture::Texture(SurfacePtr pixels) : surface(std::move(pixels)), id(NextTextureId()) {
    if (!surface) {
        throw std::invalid_argument("a texture needs pixels");
    }
}

SurfacePtr Texture::Decode(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        error = SDL_GetError();
    }
    return converted;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::string error;
    SurfacePtr pixels = Decode(file, error);
    if (!pixels) {
        spdlog::warn("Image {} could not be read: {}", file.string(), error);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(pixels));
}

Texture::Fetch Texture::LoadFromAddress(std::string_view address) {
    if (!address.starts_with(fileScheme)) {
        return {nullptr, "unsupported address " + std::string(address) + " (only file:// is served)"};
    }
    const std::filesystem::path file(address.substr(fileScheme.size()));
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return {nullptr, "no file at " + file.string()};
    }
    std::string error;
    SurfacePtr pixels = Decode(file, error);
    if (!pixels) {
        return {nullptr, "cannot decode " + file.string() + ": " + error};
    }
    return {std::make_shared<Texture>(std::move(pixels)), {}};
}

} // namespace engine
