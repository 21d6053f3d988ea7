/*
 * Makes a shared template from a file by reading, parsing and checking that the top level is an
 * object; a failure at any step gives null. FromJson makes no such check, so the builder tests the
 * root again.
 */
#include "engine/resources/Template.h"

#include "engine/json/Json.h"
#include "engine/resources/ResourceFile.h"

#include <spdlog/spdlog.h>

namespace engine {

Template::Template(JsonValue json, std::string templatePath)
    : tree(std::make_unique<const JsonValue>(std::move(json))), path(std::move(templatePath)), root(*tree) {}

// Defined here because unique_ptr needs the complete JSON type to delete the tree.
Template::~Template() = default;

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

std::shared_ptr<Template> Template::FromJson(JsonValue json, std::string path) {
    return std::make_shared<Template>(std::move(json), std::move(path));
}

} // namespace engine
