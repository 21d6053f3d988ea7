/*
 * Turns each backend call into one line of text at the end of a list, so that a test can compare
 * what was asked for and in which order. Stopping a loop or changing its volume brings only a
 * source number, so starting one keeps its path under that number.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/Sound.h"

#include <spdlog/fmt/fmt.h>

namespace engine {

void RecordingAudioBackend::PlayMusic(const Sound& sound, float /*volume*/) {
    entries.push_back("music:" + sound.path);
}

void RecordingAudioBackend::StopMusic() {
    entries.emplace_back("music-stop");
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
    // The g format drops trailing zeros: 0.5 gives "music-volume:0.5" and 1.0 gives
    // "music-volume:1".
    entries.push_back(fmt::format("music-volume:{:g}", volume));
}

void RecordingAudioBackend::StartLoop(std::size_t source, const Sound& sound, float /*volume*/) {
    loopPaths[source] = sound.path;
    entries.push_back("loop-start:" + sound.path);
}

void RecordingAudioBackend::StopLoop(std::size_t source) {
    entries.push_back("loop-stop:" + loopPaths[source]);
    loopPaths.erase(source);
}

void RecordingAudioBackend::SetLoopVolume(std::size_t source, float volume) {
    entries.push_back(fmt::format("loop-volume:{}:{:g}", loopPaths[source], volume));
}

void RecordingAudioBackend::PlayOneShot(const Sound& sound, float /*volume*/) {
    entries.push_back("oneshot:" + sound.path);
}

} // namespace engine
