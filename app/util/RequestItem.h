#pragma once

#include "engine/callback/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <typeindex>
#include <variant>

// What a picture fetch hands back: nothing, a sprite or a texture.
using LoadedObject = std::variant<std::monostate, std::shared_ptr<const engine::Sprite>,
                                  std::shared_ptr<const engine::Texture>>;

// One request of the picture manager's download queue: the address, who waits for it and the
// kind of object wanted.
struct RequestItem final {
    std::string url;
    engine::Callback<const LoadedObject&> Callback;
    std::type_index type = typeid(engine::Texture);
};
