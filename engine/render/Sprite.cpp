/*
 * Builds a sprite either from a texture already in memory or from an image file, whose border is
 * read from a JSON file beside it. A picture that cannot be loaded gives null, while an absent or
 * malformed border file leaves the border at zero and the sprite usable.
 */
#include "engine/render/Sprite.h"

#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, std::string name) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Moved last, because the size above is still read through the pointer.
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file, const std::string&) {
    auto sprite = FromTexture(Texture::LoadFile(file), file.stem().string());
    if (sprite) {
        sprite->border = ReadBorder(file);
    }
    return sprite;
}

SpriteBorder Sprite::ReadBorder(const std::filesystem::path& imageFile) {
    std::filesystem::path sidecar = imageFile;
    sidecar.replace_extension(".sprite");
    // With an error code the check does not throw; a path that cannot be examined counts as having
    // no border file.
    std::error_code error;
    if (!std::filesystem::exists(sidecar, error)) {
        return {};
    }
    const auto text = ResourceFile::ReadText(sidecar, "Sprite border");
    const auto json = text ? Json::Parse<nlohmann::json>(*text, sidecar.string(), "the sprite is not sliced")
                           : std::nullopt;
    if (!json) {
        return {};
    }
    const auto* border = json->is_object() && json->contains("border") ? &(*json)["border"] : nullptr;
    // The order matters: the pointer is tested before it is used. An array such as [4, -1, 4, 4]
    // or one of three numbers is rejected as a whole.
    if (border == nullptr || !border->is_array() || border->size() != 4 ||
        !std::all_of(border->begin(), border->end(), [](const auto& v) { return v.is_number() && v >= 0; })) {
        spdlog::warn("{} should hold {{\"border\": [left, bottom, right, top]}}; the sprite is not sliced",
                     sidecar.string());
        return {};
    }
    return {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
            (*border)[3].get<float>()};
}

} // namespace engine
