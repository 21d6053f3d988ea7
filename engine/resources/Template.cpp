#include "engine/resources/Template.h"

#include "engine/json/Json.h"
#include "engine/resources/ResourceFile.h"

#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<Template> Template::LoadFromFile(const std::filesystem::path& file, const std::string& path) {
    const auto text = ResourceFile::ReadText(file, "Template");
    if (!text) {
        return nullptr;
    }
    auto json = Json::Parse(*text, "Template " + file.string(), "it was ignored");
    if (!json) {
        return nullptr;
    }
    if (!json->is_object()) {
        spdlog::error("Template {} is not a JSON object and was ignored", file.string());
        return nullptr;
    }
    return FromJson(std::move(*json), path);
}

std::shared_ptr<Template> Template::FromJson(nlohmann::ordered_json json, std::string path) {
    auto result = std::make_shared<Template>();
    result->path = std::move(path);
    result->root = std::move(json);
    return result;
}

} // namespace engine
