#include "engine/core/RequireChild.h"

#include <mutex>
#include <set>
#include <spdlog/spdlog.h>
#include <string>

namespace engine {

namespace {

// True the first time a root and path are reported, so a screen opened again stays quiet.
bool FirstReport(const Object& root, std::string_view path) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::scoped_lock lock(mutex);
    return reported.insert(root.Path() + "|" + std::string(path)).second;
}

} // namespace

Object* RequireChild(const Object& root, std::string_view path) {
    if (Object* found = root.Find(path)) {
        return found;
    }
    if (FirstReport(root, path)) {
        spdlog::error("{} has no child {}; its screen misses that part", root.Path(), path);
    }
    return nullptr;
}

void ReportMissingComponent(const Object& root, std::string_view path, std::string_view component) {
    if (FirstReport(root, path)) {
        spdlog::error("{}/{} has no {}; its screen misses that part", root.Path(), path, component);
    }
}

} // namespace engine
