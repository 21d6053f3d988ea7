#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace engine {

// Finds a child that a controller's template must hold, by its path below root. A missing one
// is logged once per root and path, so a broken template is named instead of leaving a screen
// silently without its button.
Object* RequireChild(const Object& root, std::string_view path);

// Logs, once per root and path, that the child there lacks the component a controller needs.
void ReportMissingComponent(const Object& root, std::string_view path, std::string_view component);

// The component T of the child at that path, logged once like RequireChild when the child or
// its component is missing. `component` names T in the log line.
template <class T>
T* RequireComponent(const Object& root, std::string_view path, std::string_view component) {
    Object* child = RequireChild(root, path);
    if (child == nullptr) {
        return nullptr;
    }
    T* found = child->GetComponent<T>();
    if (found == nullptr) {
        ReportMissingComponent(root, path, component);
    }
    return found;
}

} // namespace engine
