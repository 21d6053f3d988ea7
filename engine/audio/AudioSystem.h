#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Sound.h"
#include "engine/host/EngineSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Names one started looping effect; stale once that loop has stopped, even after its source
// has been reused.
struct LoopHandle {
    std::uint32_t source = 0;
    std::uint32_t generation = 0; // 0: none

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const LoopHandle&) const = default;
};

// The game's sound: one looping music source, a pool of looping effect sources that grows
// when all are busy, and one-shots. Music and effects each have a mute; a muted music or loop
// keeps playing silently, so unmuting brings it back where it is, while one-shots asked for
// during an effects mute are dropped. A null sound plays nothing. Main thread only.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // The running engine's audio system; null when there is none.
    static AudioSystem* Current();

    // Loops `sound` on the music source from its beginning, even when it is already playing.
    bool PlayMusic(const std::shared_ptr<const Sound>& sound);
    void StopMusic();
    bool IsMusicPlaying() const { return music != nullptr; }
    const Sound* CurrentMusic() const { return music.get(); }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume; }
    void SetMusicMuted(bool muted);
    bool IsMusicMuted() const { return musicMuted; }

    // Starts a looping effect on a free pooled source; a null handle for a null sound.
    LoopHandle StartLoop(const std::shared_ptr<const Sound>& sound, float volume = 1);
    // False when the loop had already stopped.
    bool StopLoop(LoopHandle loop);
    bool IsLoopPlaying(LoopHandle loop) const;
    std::size_t LoopSourceCount() const { return sources.size(); }

    bool PlayOneShot(const std::shared_ptr<const Sound>& sound, float volume = 1);

    void SetEffectsMuted(bool muted);
    bool IsEffectsMuted() const { return effectsMuted; }

    AudioBackend& Backend() { return *backend; }

private:
    struct LoopSource {
        std::shared_ptr<const Sound> sound; // none while free
        float volume = 1;
        std::uint32_t generation = 0;
    };

    LoopSource* Find(LoopHandle loop);
    std::size_t FreeSource();
    float EffectiveMusicVolume() const { return musicMuted ? 0 : musicVolume; }
    float EffectiveLoopVolume(const LoopSource& source) const { return effectsMuted ? 0 : source.volume; }

    std::unique_ptr<AudioBackend> backend;
    std::shared_ptr<const Sound> music;
    float musicVolume = 1;
    bool musicMuted = false;
    bool effectsMuted = false;
    std::vector<LoopSource> sources;
};

} // namespace engine
