#include "engine/core/RequireChild.h"

#include <mutex>
#include <set>
#include <spdlog/spdlog.h>
#include <string>

namespace engine {

Object* RequireChild(const Object& root, std::string_view path) {
    if (Object* found = root.Find(path)) {
        return found;
    }
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::string key = root.Path() + "|" + std::string(path);
    const std::scoped_lock lock(mutex);
    if (reported.insert(std::move(key)).second) {
        spdlog::error("{} has no child {}; its screen misses that part", root.Path(), path);
    }
    return nullptr;
}

} // namespace engine
