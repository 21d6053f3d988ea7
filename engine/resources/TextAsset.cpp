/*
 * Reads a whole file into a shared text asset; a failed read gives null, and the asset keeps the
 * caller's `path`, not the location in `file`.
 */
#include "engine/resources/TextAsset.h"

#include "engine/resources/ResourceFile.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file,
                                                   const std::string& path) {
    auto text = ResourceFile::ReadText(file, "Text resource");
    if (!text) {
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->path = path;
    asset->text = std::move(*text);
    return asset;
}

} // namespace engine
