#include "engine/resources/Template.h"

#include <fstream>
#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<Template> Template::LoadFromFile(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::error("Template {} is not a JSON object and was ignored", file.string());
        return nullptr;
    }
    return FromJson(std::move(json), path);
}

std::shared_ptr<Template> Template::FromJson(nlohmann::ordered_json json, std::string path) {
    auto result = std::make_shared<Template>();
    result->path = std::move(path);
    result->root = std::move(json);
    return result;
}

} // namespace engine
