#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

// Opens the stand-ins' own panels (the store's confirmation, the consent form, the adverts) from
// their templates. Each template carries its own canvas and drawing layer.
struct StandInPanels final {
    // The object panels open under; set where the game is set up (the UI root), else the scene root.
    static inline std::function<engine::Object*()> parent;

    // None, with an error log, when the template is missing.
    static engine::Object* Open(std::string_view templatePath);
};
