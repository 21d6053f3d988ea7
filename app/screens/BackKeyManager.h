#pragma once

#include "engine/host/SingleObject.h"

#include <cstdint>
#include <limits>

class BackKeyPopup;

// Gives each press of the back key to the topmost open popup first, which it closes; only a
// press that no popup took reaches the screens. Screens read the key here, never from the input.
class BackKeyManager final : public engine::SingleObject<BackKeyManager> {
public:
    // The back key pressed, or released, this frame by a press that no popup took.
    static bool ScreenKeyDown();
    static bool ScreenKeyUp();

    // The popup drawn on top of every other open popup; null when none is open.
    static BackKeyPopup* TopmostPopup();

protected:
    void Update() override { Resolve(); }

private:
    // Once a frame, whichever of the manager and the screens reads the key first.
    void Resolve();

    std::uint64_t resolvedFrame = std::numeric_limits<std::uint64_t>::max();
    // Holds from a press to its release, so the release of a press a popup took is not the screen's.
    bool pressTaken = false;
};
