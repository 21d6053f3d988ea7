#pragma once

#include "tools/common/Color.h"
#include "tools/common/Paint.h"
#include "tools/common/Shape.h"

#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace tools {

// An RGBA picture in memory that shapes, text and other canvases are composited onto
// ("over", straight alpha). Saved as PNG through SDL2_image.
class Canvas final {
public:
    Canvas(int width, int height);
    // Copies a surface of any pixel format.
    static Canvas FromSurface(SDL_Surface& surface);

    int Width() const { return width; }
    int Height() const { return height; }
    Color At(int x, int y) const { return pixels[Index(x, y)]; }

    // feather widens the soft edge beyond one pixel, for shadows and glows.
    void Fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    void Fill(const Shape& shape, Color colour, float feather = 1.0f);
    void Draw(const Canvas& image, int left, int top);
    void DrawCentred(const Canvas& image, Point centre);
    // Multiplies every pixel's alpha, for translucent overlays.
    void Fade(float alpha);

    Canvas Rotated180() const;
    // The smallest part that holds every visible pixel; text is placed by its ink, not its line box.
    Canvas Trimmed() const;
    // Area-averaged reduction, for previews of how sprites look when drawn small.
    Canvas Reduced(int newWidth, int newHeight) const;

    // Creates the parent folders; throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    static constexpr int block = 8;

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    void FillBlock(const Shape& shape, const Paint& paint, float feather, Box area);
    void Blend(int x, int y, Color colour);

    int width;
    int height;
    std::vector<Color> pixels;
};

} // namespace tools
