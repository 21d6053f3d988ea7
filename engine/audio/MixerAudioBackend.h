#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. The device is opened once, when the backend is made; every sound is
// decoded on its first play and kept. Channel 0 carries the music, the next channels the
// looping effects, and the rest the one-shots (the oldest is cut when all are busy).
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; without one, logs a warning and returns a silent backend.
    static std::unique_ptr<AudioBackend> OpenOrSilent();
    ~MixerAudioBackend() override;

    std::string_view Name() const override { return "mixer"; }
    void PlayMusic(const Sound& sound, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void StartLoop(std::size_t source, const Sound& sound, float volume) override;
    void StopLoop(std::size_t source) override;
    void SetLoopVolume(std::size_t source, float volume) override;
    void PlayOneShot(const Sound& sound, float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    MixerAudioBackend() = default;
    // The decoded sound; null (reported once) when its file cannot be decoded.
    Mix_Chunk* Chunk(const Sound& sound);
    void PlayOn(int channel, const Sound& sound, float volume, int loops);
    static int LoopChannel(std::size_t source);

    std::unordered_map<std::string, ChunkPtr> chunks; // by file
    bool reportedFullPool = false;
};

} // namespace engine
