#include "engine/resources/TextAsset.h"

#include <fstream>
#include <spdlog/spdlog.h>
#include <sstream>

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file,
                                                   const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::warn("Text resource {} could not be read", file.string());
        return nullptr;
    }
    std::ostringstream content;
    content << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->path = path;
    asset->text = content.str();
    return asset;
}

} // namespace engine
