/*
 * Fills in a sound's two paths without opening the file, so a missing one still yields a sound.
 */
#include "engine/audio/Sound.h"

namespace engine {

std::shared_ptr<Sound> Sound::LoadFromFile(const std::filesystem::path& file, const std::string& path) {
    auto sound = std::make_shared<Sound>();
    sound->path = path;
    sound->file = file;
    return sound;
}

} // namespace engine
