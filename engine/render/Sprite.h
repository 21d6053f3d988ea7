#pragma once

#include "engine/math/Vector2.h"
#include "engine/resources/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture;

// Widths in pixels that a sliced image keeps unstretched at each edge.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture for images: a whole texture, its size in pixels and an optional nine-slice
// border. Loaded from "Sprite/..." resources; the border of "panel.png" comes from a file
// "panel.sprite" beside it holding {"border": [left, bottom, right, top]}.
struct Sprite final {
    static constexpr ResourceKind resourceKind = ResourceKind::Sprite;

    std::string name; // the file's base name, "1_b" for "Sprite/Cards/1_b"
    std::shared_ptr<const Texture> texture;
    Vector2 size;
    SpriteBorder border;

    static std::shared_ptr<Sprite> LoadFromFile(const std::filesystem::path& file, const std::string& path);
    // A sprite over the whole of a texture, such as a picture read from an address.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture, std::string name);

private:
    static SpriteBorder ReadBorder(const std::filesystem::path& imageFile);
};

} // namespace engine
