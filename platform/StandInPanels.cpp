/*
 * Instantiates a panel from its template under the object the parent function returns, or under
 * null when that function is unset.
 */
#include "platform/StandInPanels.h"

#include "engine/host/Engine.h"

#include <spdlog/spdlog.h>

engine::Object* StandInPanels::Open(std::string_view templatePath) {
    engine::Object* under = parent ? parent() : nullptr;
    engine::Object* panel = engine::Engine::Current().Instantiate(templatePath, under);
    if (panel == nullptr) {
        spdlog::error("The stand-in panel {} is missing", templatePath);
    }
    return panel;
}
