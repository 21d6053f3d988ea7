#pragma once

#include "engine/resources/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A text resource (JSON data, plain text).
struct TextAsset final {
    static constexpr ResourceKind resourceKind = ResourceKind::Text;
    std::string path;
    std::string text;

    static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file,
                                                   const std::string& path);
};

} // namespace engine
