#pragma once

#include "engine/core/Scene.h"
#include "engine/render/SdlPointers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/TestEngine.h"

#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace engine::testing {

// The Debian font that the game ships; copied into test resource folders.
inline const std::filesystem::path systemFontFolder = "/usr/share/fonts/truetype/dejavu";

// A picture of one colour, optionally with a frame of another around it.
inline SurfacePtr FilledSurface(int width, int height, SDL_Color fill, std::optional<SDL_Color> frame = {},
                                int frameWidth = 0) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto map = [&](SDL_Color c) { return SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a); };
    SDL_FillRect(surface.get(), nullptr, map(frame.value_or(fill)));
    const SDL_Rect inside{frameWidth, frameWidth, width - 2 * frameWidth, height - 2 * frameWidth};
    SDL_FillRect(surface.get(), &inside, map(fill));
    return surface;
}

inline void WritePng(const TempFolder& folder, const std::string& relative, SDL_Surface* surface) {
    const auto file = folder.path / relative;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
}

inline void CopyFonts(const TempFolder& folder) {
    std::filesystem::create_directories(folder.path / "Fonts");
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::filesystem::copy_file(systemFontFolder / name, folder.path / "Fonts" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// A resource folder that holds the fonts from the start, before an engine indexes it.
struct FontFolder : TempFolder {
    FontFolder() { CopyFonts(*this); }
};

inline std::shared_ptr<Sprite> MakeSprite(int width, int height, SDL_Color fill, std::string name = "test") {
    return Sprite::FromTexture(std::make_shared<Texture>(FilledSurface(width, height, fill)),
                               std::move(name));
}

// A root canvas scaled to the screen, as screens have.
inline Object* MakeCanvas(Scene& scene) {
    Object* canvas = scene.CreateObject("Canvas");
    canvas->EnsureRect();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    return canvas;
}

inline Object* MakeRect(Scene& scene, Object* parent, std::string name, Vector2 size, Vector2 position = {}) {
    Object* object = scene.CreateObject(std::move(name), parent);
    RectTransform& rect = object->EnsureRect();
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return object;
}

// The pixel at (x, y) counted from the bottom left, as the screen counts.
inline SDL_Color PixelAt(SDL_Surface* surface, int x, int yUp) {
    const int y = surface->h - 1 - yUp;
    Uint32 value = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof(value));
    SDL_UnlockSurface(surface);
    SDL_Color color{};
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace engine::testing
