#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"

#include <spdlog/spdlog.h>

#include <string_view>

// Lookups of the parts the lobby's templates must hold. A missing part is logged once (with
// its path) and reads as empty, so the rest of the screen still works.
struct LobbyParts final {
    LobbyParts() = delete;

    template <class T> static engine::Ref<T> Require(const engine::Object& root, std::string_view path) {
        engine::Object* child = engine::RequireChild(root, path);
        if (child == nullptr) {
            return {};
        }
        T* component = child->GetComponent<T>();
        if (component == nullptr) {
            spdlog::error("{}/{} lacks the component it needs", root.Path(), path);
        }
        return engine::Ref<T>(component);
    }

    // The button at `path`, with `handler` added to its clicks.
    static engine::Ref<engine::Button> Bind(const engine::Object& root, std::string_view path,
                                            const engine::Callback<>& handler) {
        engine::Ref<engine::Button> button = Require<engine::Button>(root, path);
        if (engine::Button* live = button.Get()) {
            live->onClick.Subscribe(handler);
        }
        return button;
    }
};
