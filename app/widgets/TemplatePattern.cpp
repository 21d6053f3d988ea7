/*
 * Copies one node of a template by making that node a template of its own and instantiating it.
 * Copy gets the node's names by climbing from the live pattern to the object named like the
 * template's root, CopyNode by splitting a path. Both hand the names to Build, which asks NodeOf
 * to follow them down the json and caches what it returns. DestroyAfter is separate and schedules
 * the end of a copy.
 */
#include "app/widgets/TemplatePattern.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The root of a node that stands for another template.
const Json* Resolve(const Json& node, engine::Resources& resources) {
    // A node without a template reference stands for itself; one whose template cannot be loaded
    // gives null, which ends the search below it.
    if (!node.contains("template") || !node["template"].is_string()) {
        return &node;
    }
    const auto nested = resources.Load<engine::Template>(node["template"].get<std::string>());
    return nested ? &nested->root : nullptr;
}

const Json* ChildNamed(const Json& node, const std::string& name, engine::Resources& resources) {
    const Json* resolved = Resolve(node, resources);
    if (resolved == nullptr || !resolved->contains("children")) {
        return nullptr;
    }
    for (const Json& child : (*resolved)["children"]) {
        if (child.value("name", std::string()) == name) {
            return &child;
        }
        // A nested template keeps its own root's name unless the node renames it.
        if (!child.contains("name")) {
            if (const Json* inner = Resolve(child, resources);
                inner != nullptr && inner->value("name", "") == name) {
                // The referring node is returned, not the nested root, so what the node itself
                // sets is handed on too. The next lookup resolves it again to reach its children.
                return &child;
            }
        }
    }
    return nullptr;
}

// The names from the highest ancestor named like the template's root down to the pattern.
std::vector<std::string> ChainBelowRoot(const engine::Object& pattern, const std::string& rootName) {
    std::vector<const engine::Object*> chain;
    for (const engine::Object* o = &pattern; o != nullptr; o = o->Parent()) {
        chain.push_back(o);
    }
    std::vector<std::string> names;
    // The chain was collected from the pattern upwards, so going backwards starts at the top. For
    // Canvas/Shop/Grid/Cell and the root name Shop the result is Grid, Cell.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->Name() == rootName) {
            names.clear();
            for (auto below = std::next(it); below != chain.rend(); ++below) {
                names.push_back((*below)->Name());
            }
            return names;
        }
    }
    return {};
}

std::shared_ptr<engine::Template> NodeOf(std::string_view templatePath,
                                         const std::vector<std::string>& names) {
    engine::Resources& resources = engine::Engine::Current().GetResources();
    const auto source = resources.Load<engine::Template>(templatePath);
    // No names means that the pattern is the root itself or lies outside the template; the whole
    // template is not copied in its place.
    if (!source || names.empty()) {
        return nullptr;
    }
    const Json* node = &source->root;
    for (const std::string& name : names) {
        node = ChildNamed(*node, name, resources);
        if (node == nullptr) {
            return nullptr;
        }
    }
    return engine::Template::FromJson(*node, std::string(templatePath));
}

std::string RootName(std::string_view templatePath) {
    const auto source = engine::Engine::Current().GetResources().Load<engine::Template>(templatePath);
    return source ? source->root.value("name", std::string()) : std::string();
}

std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The min turns "not found" into the end of the path, and empty parts are dropped: "A//B/"
        // gives A and B.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            names.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

// Built patterns by template and node path; failures are not kept, so a template that comes
// later is found.
engine::Object* Build(std::string_view templatePath, const std::vector<std::string>& names,
                      engine::Object& parent, std::string_view what) {
    // Lives until the program ends and is shared by Copy and CopyNode, so both find the same entry
    // for the same node. It holds templates, not objects: each call instantiates a new copy.
    static std::map<std::string, std::shared_ptr<engine::Template>, std::less<>> cache;
    std::string key(templatePath);
    for (const std::string& name : names) {
        // The names are part of the key, so two patterns of one template get separate entries:
        // "Shop" with Grid and Cell becomes "Shop/Grid/Cell".
        key += "/" + name;
    }
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto made = NodeOf(templatePath, names);
        if (!made) {
            spdlog::error("{} is no pattern of the template {}; nothing is copied", what, templatePath);
            return nullptr;
        }
        found = cache.emplace(key, std::move(made)).first;
    }
    return engine::Engine::Current().Instantiate(*found->second, &parent);
}

} // namespace

engine::Object* TemplatePattern::Copy(const engine::Object& pattern, engine::Object& parent,
                                      std::string_view templatePath) {
    return Build(templatePath, ChainBelowRoot(pattern, RootName(templatePath)), parent, pattern.Path());
}

engine::Object* TemplatePattern::CopyNode(std::string_view templatePath, std::string_view nodePath,
                                          engine::Object& parent) {
    return Build(templatePath, Split(nodePath), parent, nodePath);
}

void TemplatePattern::DestroyAfter(engine::Object* copy, double seconds) {
    if (copy == nullptr) {
        return;
    }
    // The closure holds the copy weakly and looks it up when the time is up, so a copy destroyed
    // earlier is not destroyed again.
    const engine::Ref<engine::Object> target(copy);
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(copy,
                                    [target] {
                                        if (engine::Object* live = target.Get()) {
                                            live->GetScene().Destroy(live);
                                        }
                                    }),
        seconds);
}
