#pragma once

#include "tools/sounds/SampleBuffer.h"

#include <functional>
#include <string>
#include <vector>

namespace tools {

// Every sound effect file of the game, by its path below the resource tree, with the recipe
// that makes it. The names are the texts of the game's sound table; the folder is the one the
// sound manager adds for the screen that plays it.
class SoundTable final {
public:
    struct Entry {
        std::string path; // e.g. "Sound/VideoPoker/card_flip.wav"
        std::function<SampleBuffer()> make;
    };

    static std::vector<Entry> Effects();
};

} // namespace tools
