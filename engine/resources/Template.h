#pragma once

#include "engine/json/JsonValue.h"
#include "engine/resources/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A screen template: a JSON tree of objects, each with a name, an active flag, a rectangle or
// transform, components with field values, and children. A node may instead name another
// template to instantiate in its place ("template": "Prefabs/Other"), with its own name,
// active flag and rectangle overriding the other template's root. A template is read-only once
// made, and shared as made.
struct Template final {
    static constexpr ResourceKind resourceKind = ResourceKind::Template;

    Template(JsonValue json, std::string templatePath);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    static std::shared_ptr<Template> LoadFromFile(const std::filesystem::path& file, const std::string& path);
    static std::shared_ptr<Template> FromJson(JsonValue json, std::string path);

private:
    // The tree lives apart, so that this header does not need the JSON library. Declared before
    // root, which refers into it.
    std::unique_ptr<const JsonValue> tree;

public:
    std::string path;
    const JsonValue& root;
};

} // namespace engine
