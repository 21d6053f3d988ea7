/*
 * Logs template errors while keeping them for whoever reads the context, and turns reference paths
 * into objects, giving null until a root is set.
 */
#include "engine/resources/TemplateContext.h"

#include "engine/core/Object.h"

#include <spdlog/spdlog.h>

namespace engine {

void TemplateContext::Error(std::string message) {
    spdlog::error("Template {}: {}", templatePath, message);
    errors.push_back(std::move(message));
}

Object* TemplateContext::ResolveObject(const std::string& path) const {
    if (root == nullptr) {
        return nullptr;
    }
    if (path.empty() || path == ".") {
        return root;
    }
    return root->Find(path);
}

} // namespace engine
