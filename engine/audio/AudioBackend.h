#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct Sound;

// Where the audio system's requests end up: a sound device, silence, or a test's record.
// The system owns the sources and the policy (pooling, muting); a backend only carries out
// what it is told. Volumes are in [0, 1] and already include muting.
class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;

    // The one music source: loops `sound` from its beginning, replacing what it played.
    virtual void PlayMusic(const Sound& sound, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    // A pooled looping source, by index from 0; an index is reused once its loop stops.
    virtual void StartLoop(std::size_t source, const Sound& sound, float volume) = 0;
    virtual void StopLoop(std::size_t source) = 0;
    virtual void SetLoopVolume(std::size_t source, float volume) = 0;

    // Plays once on a temporary source.
    virtual void PlayOneShot(const Sound& sound, float volume) = 0;
};

} // namespace engine
