/*
 * Keeps the state of music, loops and mutes, and turns each change into a backend call with the
 * volume that should be heard. Wanted volumes are stored apart from the mutes, so unmuting can
 * restore them. Loops are reached through handles that pair a pool index with a generation.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/host/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float ClampVolume(float volume) {
    // NaN fails both comparisons inside clamp and would come through unchanged, so it is turned
    // into silence first.
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> output)
    : backend(output ? std::move(output) : std::make_unique<SilentAudioBackend>()) {}

AudioSystem* AudioSystem::Current() {
    return Engine::CurrentSystem<AudioSystem>();
}

bool AudioSystem::PlayMusic(const std::shared_ptr<const Sound>& sound) {
    if (!sound) {
        return false;
    }
    music = sound;
    backend->PlayMusic(*music, EffectiveMusicVolume());
    return true;
}

void AudioSystem::StopMusic() {
    if (music) {
        music.reset();
        backend->StopMusic();
    }
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    // Setting 0.5 while muted stores 0.5 but sends 0; unmuting then sends 0.5.
    backend->SetMusicVolume(EffectiveMusicVolume());
}

void AudioSystem::SetMusicMuted(bool muted) {
    if (musicMuted != muted) {
        musicMuted = muted;
        backend->SetMusicVolume(EffectiveMusicVolume());
    }
}

LoopHandle AudioSystem::StartLoop(const std::shared_ptr<const Sound>& sound, float volume) {
    if (!sound) {
        return {};
    }
    // The index is fetched before the reference is taken, because growing the pool may move its
    // elements.
    const std::size_t index = FreeSource();
    LoopSource& source = sources[index];
    source.sound = sound;
    source.volume = ClampVolume(volume);
    // A first loop on source 0 gets generation 1 and the next one there gets 2, so the old handle
    // no longer matches.
    source.generation = source.generation == UINT32_MAX ? 1 : source.generation + 1; // 0 means none
    backend->StartLoop(index, *sound, EffectiveLoopVolume(source));
    return {static_cast<std::uint32_t>(index), source.generation};
}

bool AudioSystem::StopLoop(LoopHandle loop) {
    LoopSource* source = Find(loop);
    if (source == nullptr) {
        return false;
    }
    // Dropping the sound is what marks the source free; the generation stays for the next start to
    // count on from.
    source->sound.reset();
    backend->StopLoop(loop.source);
    return true;
}

bool AudioSystem::IsLoopPlaying(LoopHandle loop) const {
    // The range check must come before the indexing, since a handle may hold any number.
    return !loop.IsNull() && loop.source < sources.size() && sources[loop.source].sound &&
           sources[loop.source].generation == loop.generation;
}

bool AudioSystem::PlayOneShot(const std::shared_ptr<const Sound>& sound, float volume) {
    if (!sound || effectsMuted) {
        return false;
    }
    backend->PlayOneShot(*sound, ClampVolume(volume));
    return true;
}

void AudioSystem::SetEffectsMuted(bool muted) {
    if (effectsMuted == muted) {
        return;
    }
    effectsMuted = muted;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].sound) {
            backend->SetLoopVolume(i, EffectiveLoopVolume(sources[i]));
        }
    }
}

AudioSystem::LoopSource* AudioSystem::Find(LoopHandle loop) {
    return IsLoopPlaying(loop) ? &sources[loop.source] : nullptr;
}

// Takes the lowest free index. The pool grows but does not shrink, so indexes already given out
// stay valid.
std::size_t AudioSystem::FreeSource() {
    const auto free =
        std::find_if(sources.begin(), sources.end(), [](const LoopSource& s) { return !s.sound; });
    if (free != sources.end()) {
        return static_cast<std::size_t>(free - sources.begin());
    }
    sources.emplace_back();
    return sources.size() - 1;
}

} // namespace engine
