/*
 * Synthesises and mixes mono audio in a float buffer. Add and AddLooped both go through Render,
 * which takes each sample through source, low-pass and envelope and adds it to what is already
 * there; they differ in whether a note that passes the end grows the buffer or wraps round.
 * Nothing is clamped while mixing, so sums may leave -1..1 until a normalising method scales the
 * buffer. The noise state runs on from note to note, so the order of noise notes affects the
 * result.
 */
#include "tools/sounds/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tools {

namespace {

constexpr float twoPi = 2 * std::numbers::pi_v<float>;

// Glides by ratio, so equal times give equal musical intervals: 400 to 1200 Hz passes about 693 Hz
// at t = 0.5, not 800. A target of 0 or less means no glide.
float Glide(float from, float to, float t) {
    return to <= 0 ? from : from * std::pow(to / from, t);
}

// Phase counts cycles, from 0 up to 1. Noise gives 0 here because Render draws it from noiseState.
float Oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(twoPi * phase);
    case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square:
        return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::Saw:
        return 2 * phase - 1;
    case Wave::Noise:
        break;
    }
    return 0;
}

// The stages multiply, so the release fades from whatever level the decay has reached. An attack
// or release of 0 skips its ramp, and with it a division by zero.
float Envelope(const Note& note, float t) {
    const float attack = note.attack > 0 ? std::min(1.0f, t / note.attack) : 1.0f;
    const float decay = std::exp(-note.decay * t);
    const float release = note.release > 0 ? std::clamp((note.length - t) / note.release, 0.0f, 1.0f) : 1.0f;
    return attack * decay * release;
}

} // namespace

SampleBuffer::SampleBuffer(float seconds) : samples(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

SampleBuffer SampleBuffer::FromSamples(std::vector<float> samples) {
    SampleBuffer sound;
    sound.samples = std::move(samples);
    return sound;
}

void SampleBuffer::Add(const Note& note) {
    Render(note, false);
}

void SampleBuffer::AddLooped(const Note& note) {
    Render(note, true);
}

void SampleBuffer::Render(const Note& note, bool wrap) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, note.start) * sampleRate);
    const auto count = static_cast<std::size_t>(note.length * sampleRate);
    if (!wrap && first + count > samples.size()) {
        samples.resize(first + count, 0.0f);
    }
    // Only a looped or zero-length note can arrive here with no samples; the modulo below would
    // then divide by zero.
    if (samples.empty()) {
        return;
    }
    float phase = 0;
    float filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float progress = t / note.length;
        float value = 0;
        if (note.wave == Wave::Noise) {
            noiseState = noiseState * 1664525u + 1013904223u;
            // The top 24 bits, divided by 2^23, span 0 to just under 2, so the result lies in
            // -1..1.
            value = static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
        } else {
            value = Oscillator(note.wave, phase);
            // Phase is accumulated rather than computed from t, so the wave stays continuous while
            // the pitch glides.
            phase = std::fmod(phase + Glide(note.pitch, note.pitchEnd, progress) / sampleRate, 1.0f);
        }
        if (note.cutoff > 0) {
            // One-pole low-pass: enough to turn white noise into a swish or a rumble.
            const float cutoff = Glide(note.cutoff, note.cutoffEnd, progress);
            const float k = 1 - std::exp(-twoPi * cutoff / sampleRate);
            filtered += k * (value - filtered);
            value = filtered;
        }
        samples[(first + i) % samples.size()] += value * note.volume * Envelope(note, t);
    }
}

void SampleBuffer::Mix(const SampleBuffer& other, float at, float gain) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, at) * sampleRate);
    if (first + other.samples.size() > samples.size()) {
        samples.resize(first + other.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[first + i] += other.samples[i] * gain;
    }
}

void SampleBuffer::Normalise(float peak) {
    float loudest = 0;
    for (const float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest > 0) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
}

void SampleBuffer::NormaliseLoudness(float rms, float peakLimit) {
    float loudest = 0;
    double energy = 0;
    for (const float s : samples) {
        loudest = std::max(loudest, std::abs(s));
        energy += static_cast<double>(s) * s;
    }
    // Covers the empty buffer as well as the silent one, so neither division below meets a zero.
    if (loudest <= 0) {
        return;
    }
    const auto current = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    // The smaller gain wins. With targets 0.2 and 0.85, a sound of level 0.05 and peak 0.5 could
    // take 4 or 1.7; it gets 1.7 and stays below the wanted level.
    const float gain = std::min(rms / current, peakLimit / loudest);
    for (float& s : samples) {
        s *= gain;
    }
}

void SampleBuffer::TrimSilence(float threshold, float marginSeconds) {
    const auto loud = [threshold](float s) { return std::abs(s) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        return;
    }
    const auto margin = static_cast<std::size_t>(marginSeconds * sampleRate);
    const auto firstLoud = static_cast<std::size_t>(first - samples.begin());
    // The base of a reverse iterator points one past its element, which makes this an exclusive
    // end.
    const auto pastLastLoud = static_cast<std::size_t>(
        std::find_if(samples.rbegin(), samples.rend(), loud).base() - samples.begin());
    const std::size_t from = firstLoud > margin ? firstLoud - margin : 0;
    const std::size_t to = std::min(pastLastLoud + margin, samples.size());
    samples = std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                 samples.begin() + static_cast<std::ptrdiff_t>(to));
}

} // namespace tools
