/*
 * Joins the card folder with a sprite name, for a face or for the common back, and loads the
 * result through the current engine's resources.
 */
#include "poker/table/CardSprites.h"

#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/PokerBuffer.h"

#include <string>

namespace {

constexpr std::string_view folder = "Sprite/Cards/";

std::shared_ptr<const engine::Sprite> Load(std::string_view name) {
    // Copied into a string because a view cannot be appended to.
    std::string path(folder);
    path += name;
    return engine::Engine::Current().GetResources().Load<engine::Sprite>(path);
}

} // namespace

std::shared_ptr<const engine::Sprite> CardSprites::Face(const Card& card) {
    return Load(GameDefine::GetPokerSpritePath(card));
}

std::shared_ptr<const engine::Sprite> CardSprites::Back() {
    return Load(PokerBuffer::BackgroundName);
}
