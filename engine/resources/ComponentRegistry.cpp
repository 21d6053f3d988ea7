/*
 * Keeps one shared table of component types, built on first use, and looks them up by exact name;
 * the ordered map makes Names come out sorted.
 */
#include "engine/resources/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto it = types.find(name);
    return it != types.end() ? &it->second : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : types) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
