#pragma once

#include "engine/resources/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A screen template: a JSON tree of objects, each with a name, an active flag, a rectangle or
// transform, components with field values, and children. A node may instead name another
// template to instantiate in its place ("template": "Prefabs/Other"), with its own name,
// active flag and rectangle overriding the other template's root.
struct Template final {
    static constexpr ResourceKind resourceKind = ResourceKind::Template;
    std::string path;
    nlohmann::ordered_json root;

    static std::shared_ptr<Template> LoadFromFile(const std::filesystem::path& file, const std::string& path);
    static std::shared_ptr<Template> FromJson(nlohmann::ordered_json json, std::string path);
};

} // namespace engine
