/*
 * Plays the audio system's requests through SDL_mixer, with music, loops and one-shots all going
 * to mixer channels as decoded chunks. Each kind has its own range of channels, so a burst of
 * one-shots cannot cut off music or a loop. PlayOn is the common path to a channel, and Chunk
 * supplies it with sounds from a cache keyed by file.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <spdlog/spdlog.h>
#include <utility>

namespace engine {

namespace {

constexpr int musicChannel = 0;
constexpr int loopChannels = 16;
constexpr int firstOneShotChannel = 1 + loopChannels;
constexpr int oneShotChannels = 32;
// Channel 0 is music, 1 to 16 are loops and 17 to 48 are one-shots, 49 in all.
constexpr int channelCount = firstOneShotChannel + oneShotChannels;
constexpr int oneShotGroup = 1;
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
constexpr int loopForever = -1;

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

// Returns a working backend in any case: if the subsystem or the device fails, the silent one
// takes over, and whatever had been started is shut down first.
std::unique_ptr<AudioBackend> MixerAudioBackend::OpenOrSilent() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No sound: the audio system did not start ({}); playing silently", SDL_GetError());
        return std::make_unique<SilentAudioBackend>();
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferFrames) != 0) {
        spdlog::warn("No sound: the audio device did not open ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    // WAV needs no decoder library; OGG sounds fail to load, with a warning, if this fails.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        spdlog::warn("No OGG decoder ({}); OGG sounds will stay silent", Mix_GetError());
    }
    Mix_AllocateChannels(channelCount);
    Mix_ReserveChannels(firstOneShotChannel);
    // Both ends of the range are inclusive, hence the minus one.
    Mix_GroupChannels(firstOneShotChannel, channelCount - 1, oneShotGroup);
    spdlog::info("Sound opened: {} Hz, {} channels", sampleRate, channelCount);
    return std::unique_ptr<AudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops on every channel before the chunks are freed, and they are freed while the
    // mixer is still open. The rest is shut down in reverse order of opening.
    Mix_HaltChannel(-1);
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

Mix_Chunk* MixerAudioBackend::Chunk(const Sound& sound) {
    const std::string key = sound.file.string();
    if (const auto it = chunks.find(key); it != chunks.end()) {
        return it->second.get();
    }
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (!chunk) {
        spdlog::warn("Sound {} could not be decoded from {} ({}); it stays silent", sound.path, key,
                     Mix_GetError());
    }
    // A failed load is stored too, as null, so the file is not tried again and its warning appears
    // once.
    return chunks.emplace(key, std::move(chunk)).first->second.get();
}

void MixerAudioBackend::PlayOn(int channel, const Sound& sound, float volume, int loops) {
    // Halting comes before loading, so a sound that cannot be decoded leaves the channel silent
    // instead of letting the previous one go on.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = Chunk(sound);
    if (chunk == nullptr) {
        return;
    }
    // A channel keeps its volume from one sound to the next, so it is set anew before each start.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        spdlog::warn("Sound {} did not play ({})", sound.path, Mix_GetError());
    }
}

int MixerAudioBackend::LoopChannel(std::size_t source) {
    // Source 0 maps to channel 1 and source 15 to channel 16; source 16 gets -1, meaning no
    // channel.
    return source < loopChannels ? 1 + static_cast<int>(source) : -1;
}

void MixerAudioBackend::PlayMusic(const Sound& sound, float volume) {
    PlayOn(musicChannel, sound, volume, loopForever);
}

void MixerAudioBackend::StopMusic() {
    Mix_HaltChannel(musicChannel);
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    Mix_Volume(musicChannel, MixVolume(volume));
}

void MixerAudioBackend::StartLoop(std::size_t source, const Sound& sound, float volume) {
    const int channel = LoopChannel(source);
    if (channel < 0) {
        // The flag is set on the first overflow, so the warning is given once per backend.
        if (!std::exchange(reportedFullPool, true)) {
            spdlog::warn("More than {} looping sounds at once; {} and later ones stay silent", loopChannels,
                         sound.path);
        }
        return;
    }
    PlayOn(channel, sound, volume, loopForever);
}

void MixerAudioBackend::StopLoop(std::size_t source) {
    // The check is essential: SDL_mixer takes channel -1 to mean all channels, so an overflow
    // source would otherwise stop every sound, music included.
    if (const int channel = LoopChannel(source); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioBackend::SetLoopVolume(std::size_t source, float volume) {
    // Here too -1 would reach every channel and change all their volumes.
    if (const int channel = LoopChannel(source); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

void MixerAudioBackend::PlayOneShot(const Sound& sound, float volume) {
    int channel = Mix_GroupAvailable(oneShotGroup);
    if (channel < 0) {
        // With all 32 one-shot channels busy, the one that has played longest gives way; PlayOn
        // halts it before starting the new sound.
        channel = Mix_GroupOldest(oneShotGroup);
    }
    if (channel >= 0) {
        PlayOn(channel, sound, volume, 0);
    }
}

} // namespace engine
