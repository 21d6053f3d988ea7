#pragma once

#include "engine/resources/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound clip resource (WAV or OGG). Loading it only records where its file is; the audio
// backend decodes it on first play, so sounds load the same with or without an audio device.
struct Sound final {
    static constexpr ResourceKind resourceKind = ResourceKind::Sound;
    std::string path; // the resource path, as first asked for
    std::filesystem::path file;

    static std::shared_ptr<Sound> LoadFromFile(const std::filesystem::path& file, const std::string& path);
};

} // namespace engine
