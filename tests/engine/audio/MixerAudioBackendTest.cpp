/*
 * Runs the mixer backend with the SDL audio driver chosen through an environment variable, once as
 * the dummy device and once under a name that no driver has. The first test feeds it a generated
 * tone and a broken file and asks for more sounds than it has channels; the second expects the
 * silent backend instead. The variable must be set before the backend opens.
 */
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestEngine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace engine;
using engine::testing::TempFolder;

namespace {

// A tenth of a second of a 440 Hz tone: 16-bit mono PCM.
void WriteTone(const std::filesystem::path& file) {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t samples = rate / 10;
    constexpr std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus 4410
    // bytes of samples gives 4446.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        if (const char* old = std::getenv(variable)) {
            // The text is copied because setenv may invalidate the pointer that getenv returned.
            previous = old;
        }
        setenv(variable, value, 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            // A variable that was not set before is removed, since an empty value would not be the
            // same state.
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

TEST(MixerAudioBackend, PlaysThroughTheDummyDeviceAndSurvivesBadFiles) {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    WriteTone(folder.path / "tone.wav");
    folder.Write("broken.wav", "this is no sound");
    const auto tone = Sound::LoadFromFile(folder.path / "tone.wav", "Sound/tone");
    const auto broken = Sound::LoadFromFile(folder.path / "broken.wav", "Sound/broken");

    // Locals are destroyed in reverse order, so the audio system closes before the folder is
    // removed and the driver variable is put back.
    AudioSystem audio(MixerAudioBackend::OpenOrSilent());
    ASSERT_EQ(audio.Backend().Name(), "mixer");
    audio.PlayMusic(tone);
    audio.PlayMusic(broken);
    audio.PlayMusic(tone);
    std::vector<LoopHandle> loops;
    for (int i = 0; i < 20; ++i) { // more than the device's looping channels
        loops.push_back(audio.StartLoop(i % 2 == 0 ? tone : broken));
    }
    for (int i = 0; i < 40; ++i) { // more than the one-shot channels
        audio.PlayOneShot(tone, 0.5f);
    }
    audio.SetEffectsMuted(true);
    audio.SetMusicMuted(true);
    for (const LoopHandle loop : loops) {
        // A loop that gets no channel or has a broken file still holds a live handle, so all 20
        // must stop.
        EXPECT_TRUE(audio.StopLoop(loop));
    }
    audio.StopMusic();
}

TEST(MixerAudioBackend, FallsBackToSilenceWithoutADevice) {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    const auto backend = MixerAudioBackend::OpenOrSilent();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "silent");
}

} // namespace
