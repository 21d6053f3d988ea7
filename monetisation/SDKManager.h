#pragma once

#include "app/util/SingleObject.h"

#include <string_view>

// The bridge to the native layer. On the desktop there is no native layer: the bridge binds
// nothing and answers the game's requests itself.
class SDKManager final : public SingleObject<SDKManager> {
public:
    // Opens the e-mail composer with "mailto:{emailto}?subject={title}&body={content}".
    void SendEmail(std::string_view emailto, std::string_view title, std::string_view content);
    // Writes the preference store to disk, then quits.
    void QuitGame();
};
