#pragma once

#include <cstdint>
#include <vector>

namespace tools {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One synthesised note: an oscillator (or noise) with a pitch glide, an optional low-pass
// sweep and an envelope of linear attack, exponential decay and linear release.
struct Note {
    float start = 0;     // seconds
    float length = 0.1f; // seconds
    float pitch = 440;   // Hz at the start
    float pitchEnd = 0;  // Hz at the end; 0 keeps the start pitch
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    float attack = 0.004f;
    float decay = 0; // per second; 0 holds the level until the release
    float release = 0.02f;
    float cutoff = 0;    // low-pass in Hz at the start; 0 leaves the sound unfiltered
    float cutoffEnd = 0; // low-pass at the end; 0 keeps the start cutoff
};

// Mono samples in -1..1 at 22050 Hz, built by mixing notes and other buffers.
class SampleBuffer final {
public:
    static constexpr int sampleRate = 22050;

    explicit SampleBuffer(float seconds = 0);
    static SampleBuffer FromSamples(std::vector<float> samples);

    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
    const std::vector<float>& Samples() const { return samples; }

    // Grows the buffer when the note ends after it.
    void Add(const Note& note);
    // Wraps whatever passes the end round to the start, so the buffer loops without a seam.
    void AddLooped(const Note& note);
    void Mix(const SampleBuffer& other, float at, float gain = 1.0f);
    // Scales so that the loudest sample reaches peak.
    void Normalise(float peak);
    // Scales towards a root-mean-square level, so that effects sound equally loud, but never
    // lets a sample pass peakLimit.
    void NormaliseLoudness(float rms, float peakLimit);
    // Cuts the quiet lead-in and tail, keeping a margin so that no word starts abruptly.
    void TrimSilence(float threshold, float marginSeconds);

private:
    void Render(const Note& note, bool wrap);

    std::vector<float> samples;
    std::uint32_t noiseState = 0x2545f491; // fixed seed: the same build makes the same files
};

} // namespace tools
