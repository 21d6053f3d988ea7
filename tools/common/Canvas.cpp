/*
 * Implements an RGBA image with straight alpha, stored row by row from the top. Fills turn a
 * shape's signed distance into edge coverage, and both fills and image drawing are clipped to the
 * canvas before they reach Blend, which does no bounds check. Rotating, trimming and reducing
 * return new canvases, whereas filling, drawing and fading change this one. SDL is used only to
 * convert surfaces on the way in and to write PNG files on the way out.
 */
#include "tools/common/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace tools {

static_assert(sizeof(Color) == 4, "Canvas pixels are handed to SDL as RGBA32");

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds to the nearest value after clamping, so 127.5 gives 128 and 255 becomes 255.5, which
// still truncates to 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Overlap of [a0, a1) with [b0, b1).
float Overlap(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

} // namespace

Canvas::Canvas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

Canvas Canvas::FromSurface(SDL_Surface& surface) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error(std::string("cannot convert a surface: ") + SDL_GetError());
    }
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch because SDL may pad them beyond 4 bytes per pixel. RGBA32 fixes
        // the byte order as red, green, blue, alpha on any platform.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            canvas.pixels[canvas.Index(x, y)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
        }
    }
    return canvas;
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float feather) {
    // The bounds grow by the feather so the soft edge is not cut off, and are then clipped to the
    // canvas. The upper limits are exclusive; a shape wholly outside leaves an empty range and the
    // loops do not run.
    const Box& box = shape.Bounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0 - feather)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0 - feather)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(box.x1 + feather)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(box.y1 + feather)));
    for (int by = y0; by < y1; by += block) {
        for (int bx = x0; bx < x1; bx += block) {
            FillBlock(shape, paint, feather,
                      {static_cast<float>(bx), static_cast<float>(by),
                       static_cast<float>(std::min(bx + block, x1)),
                       static_cast<float>(std::min(by + block, y1))});
        }
    }
}

void Canvas::FillBlock(const Shape& shape, const Paint& paint, float feather, Box area) {
    // Distances change by at most one pixel per pixel, so a block whose centre lies far enough
    // outside the shape holds no covered pixel.
    const Point middle{(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
    const float halfDiagonal = std::hypot(area.x1 - area.x0, area.y1 - area.y0) / 2;
    // No point of the block is further from its middle than half the diagonal. If even that much
    // nearer is still beyond half a feather, coverage would be 0 throughout.
    if (shape.DistanceAt(middle) - halfDiagonal > feather / 2) {
        return;
    }
    for (auto y = static_cast<int>(area.y0); y < static_cast<int>(area.y1); ++y) {
        for (auto x = static_cast<int>(area.x0); x < static_cast<int>(area.x1); ++x) {
            const Point centre{x + 0.5f, y + 0.5f};
            // Distance is negative inside the shape. With a feather of 1, a pixel centre on the
            // edge gets 0.5, one half a pixel inside gets 1 and one half a pixel outside gets 0.
            // The feather must be above zero because it is the divisor.
            const float coverage = std::clamp(0.5f - shape.DistanceAt(centre) / feather, 0.0f, 1.0f);
            if (coverage > 0) {
                const Color colour = paint.At(centre);
                Blend(x, y, colour.WithAlpha(ToByte(colour.a * coverage)));
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, Color colour, float feather) {
    Fill(shape, Paint::Solid(colour), feather);
}

void Canvas::Draw(const Canvas& image, int left, int top) {
    // A negative offset skips the part of the image that lies off the canvas: with top at -5,
    // reading starts at row 5.
    for (int y = std::max(0, -top); y < image.height && top + y < height; ++y) {
        for (int x = std::max(0, -left); x < image.width && left + x < width; ++x) {
            Blend(left + x, top + y, image.At(x, y));
        }
    }
}

void Canvas::DrawCentred(const Canvas& image, Point centre) {
    // An image 52 wide centred on 38 starts at 12. Odd sizes land on a half and lround takes them
    // away from zero, so a width of 51 gives 12.5 and starts at 13.
    Draw(image, static_cast<int>(std::lround(centre.x - image.width / 2.0f)),
         static_cast<int>(std::lround(centre.y - image.height / 2.0f)));
}

void Canvas::Fade(float alpha) {
    for (Color& c : pixels) {
        c.a = ToByte(c.a * alpha);
    }
}

void Canvas::Blend(int x, int y, Color src) {
    if (src.a == 0) {
        return;
    }
    Color& dst = pixels[Index(x, y)];
    // An opaque source hides what is below, and an empty pixel has no colour worth mixing, so both
    // cases copy the source.
    if (src.a == 255 || dst.a == 0) {
        dst = src;
        return;
    }
    // Source-over for straight alpha: the colours are weighted by their share of the result and
    // divided by its alpha, which is above 0 because sa is. White at alpha 128 over opaque black
    // gives grey 128 at alpha 255.
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f * (1 - sa);
    const float outA = sa + da;
    const auto mix = [&](std::uint8_t s, std::uint8_t d) { return ToByte((s * sa + d * da) / outA); };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), ToByte(outA * 255)};
}

Canvas Canvas::Rotated180() const {
    Canvas out(width, height);
    // Reversing the row-major list flips rows and columns together: (x, y) moves to (width - 1 -
    // x, height - 1 - y).
    std::reverse_copy(pixels.begin(), pixels.end(), out.pixels.begin());
    return out;
}

Canvas Canvas::Trimmed() const {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when no pixel was visible; one transparent pixel is returned so the result is
    // never empty.
    if (x1 < 0) {
        return Canvas(1, 1);
    }
    Canvas out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < out.height; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(Index(x0, y0 + y)), out.width,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(out.Index(0, y)));
    }
    return out;
}

Canvas Canvas::Reduced(int newWidth, int newHeight) const {
    Canvas out(newWidth, newHeight);
    // Each new pixel averages the source area it covers, with partly covered pixels counted by
    // their overlap. From 3 columns to 2 the step is 1.5, so the first takes column 0 whole and
    // half of column 1. The new sizes must not be zero.
    const float sx = static_cast<float>(width) / newWidth;
    const float sy = static_cast<float>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Averaged with premultiplied colour so transparent pixels do not darken edges.
            float r = 0, g = 0, b = 0, a = 0, weight = 0;
            for (int v = static_cast<int>(y * sy);
                 v < std::min(height, static_cast<int>(std::ceil((y + 1) * sy))); ++v) {
                const float wy = Overlap(y * sy, (y + 1) * sy, static_cast<float>(v), v + 1.0f);
                for (int u = static_cast<int>(x * sx);
                     u < std::min(width, static_cast<int>(std::ceil((x + 1) * sx))); ++u) {
                    const float w = wy * Overlap(x * sx, (x + 1) * sx, static_cast<float>(u), u + 1.0f);
                    const Color c = At(u, v);
                    const float ca = c.a * w;
                    r += c.r * ca;
                    g += c.g * ca;
                    b += c.b * ca;
                    a += ca;
                    weight += w;
                }
            }
            if (a > 0) {
                // Colour is divided by the summed alpha but alpha by the area. Opaque white beside
                // a clear pixel thus stays white at alpha 128 instead of turning grey.
                out.pixels[out.Index(x, y)] = {ToByte(r / a), ToByte(g / a), ToByte(b / a),
                                               ToByte(a / weight)};
            }
        }
    }
    return out;
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // SDL only reads the pixels here; the const_cast does not lead to a write.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width,
                                                                height, 32, width * 4,
                                                                SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    // The surface borrows this canvas's pixels without copying them, and freeing it leaves them
    // alone. A failure is thrown, so a caller that carries on knows the file was written.
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

} // namespace tools
