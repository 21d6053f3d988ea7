#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Plays nothing and writes down, in order, every request it gets, for tests:
// "music:PATH", "music-stop", "music-volume:V", "loop-start:PATH", "loop-stop:PATH",
// "loop-volume:PATH:V" and "oneshot:PATH", PATH being the sound's resource path.
class RecordingAudioBackend final : public AudioBackend {
public:
    const std::vector<std::string>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

    std::string_view Name() const override { return "recording"; }
    void PlayMusic(const Sound& sound, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void StartLoop(std::size_t source, const Sound& sound, float volume) override;
    void StopLoop(std::size_t source) override;
    void SetLoopVolume(std::size_t source, float volume) override;
    void PlayOneShot(const Sound& sound, float volume) override;

private:
    std::vector<std::string> entries;
    std::map<std::size_t, std::string> loopPaths;
};

} // namespace engine
