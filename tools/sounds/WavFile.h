#pragma once

#include "tools/sounds/SampleBuffer.h"

#include <filesystem>

namespace tools {

// Writes 16-bit mono PCM WAV files, the simplest format that SDL2_mixer reads, and reads them
// back (the speech synthesiser writes the same format).
class WavFile final {
public:
    // Throws std::runtime_error for a file that is not 16-bit mono PCM at our sample rate.
    static SampleBuffer Read(const std::filesystem::path& file);
    // Creates the parent folders; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file, const SampleBuffer& sound);
};

} // namespace tools
