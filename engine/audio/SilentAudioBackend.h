#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: for --headless runs and machines without a sound device.
class SilentAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    void PlayMusic(const Sound& /*sound*/, float /*volume*/) override {}
    void StopMusic() override {}
    void SetMusicVolume(float /*volume*/) override {}
    void StartLoop(std::size_t /*source*/, const Sound& /*sound*/, float /*volume*/) override {}
    void StopLoop(std::size_t /*source*/) override {}
    void SetLoopVolume(std::size_t /*source*/, float /*volume*/) override {}
    void PlayOneShot(const Sound& /*sound*/, float /*volume*/) override {}
};

} // namespace engine
