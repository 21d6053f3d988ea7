#pragma once

#include "engine/resources/ResourceIndex.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

// Loads resources by extension-less path, synchronously, and keeps them for the run. A type
// T is loadable when it names its `resourceKind` and has
// `static std::shared_ptr<T> LoadFromFile(const std::filesystem::path&, const std::string& path)`.
// A missing or unreadable resource is none.
class Resources final {
public:
    explicit Resources(ResourceIndex resourceIndex) : index(std::move(resourceIndex)) {}

    template <class T> std::shared_ptr<const T> Load(std::string_view path) {
        const std::string normalised = ResourceIndex::Normalise(path);
        const auto key = std::make_pair(std::type_index(typeid(T)), normalised);
        if (const auto it = cache.find(key); it != cache.end()) {
            return std::static_pointer_cast<const T>(it->second);
        }
        std::shared_ptr<const T> loaded;
        if (const auto file = index.Resolve(normalised, T::resourceKind)) {
            loaded = T::LoadFromFile(*file, std::string(path));
        }
        cache.emplace(key, loaded);
        return loaded;
    }

    const ResourceIndex& Index() const { return index; }

private:
    ResourceIndex index;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};

} // namespace engine
