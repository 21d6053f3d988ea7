/*
 * Makes tips from a template and remembers each one, so that Clear can remove them all together.
 */
#include "poker/legacy/views/TipCopies.h"

#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/ui/Text.h"

#include <string>

#include <spdlog/spdlog.h>

engine::Object* TipCopies::Show(std::string_view tipTemplate, engine::Object& parent,
                                engine::Vector2 worldPosition, std::string_view text) {
    engine::Object* copy = engine::Engine::Current().Instantiate(tipTemplate, &parent);
    if (copy == nullptr) {
        spdlog::error("The result tip \"{}\" cannot be shown: its template \"{}\" is missing", text,
                      tipTemplate);
        return nullptr;
    }
    copy->SetActive(true);
    copy->SetWorldPosition(worldPosition);
    // A template without this label still gives a visible tip, only without its text, and Clear
    // still removes it.
    if (auto* label = engine::RequireComponent<engine::Text>(*copy, "TipText", "text")) {
        label->text = std::string(text);
    }
    copies.emplace_back(copy);
    return copy;
}

void TipCopies::Clear() {
    for (const auto& copy : copies) {
        // Empty references are skipped; emptying the list afterwards brings Count back to 0.
        if (copy) {
            copy->GetScene().Destroy(copy.Get());
        }
    }
    copies.clear();
}
