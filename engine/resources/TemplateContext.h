#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class Resources;

// State of one template instantiation: the root that references are relative to, the
// resources to load from, and the reference assignments that wait until every object exists.
struct TemplateContext final {
    Object* root = nullptr;
    Resources* resources = nullptr;
    std::string templatePath;
    std::vector<std::function<void()>> deferred;
    std::vector<std::string> errors;

    void Error(std::string message);
    // Resolves a path relative to the template's root; "" or "." is the root itself.
    Object* ResolveObject(const std::string& path) const;
};

} // namespace engine
