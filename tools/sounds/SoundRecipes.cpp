/*
 * Builds each sound effect by adding short notes to an empty buffer and levelling the result.
 * Every recipe ends in Finished, directly or through Then, so the volumes inside a recipe set only
 * the balance between its layers, not how loud the file is. Recipes also feed one another: Then
 * mixes two sounds and levels the mix again, and Fanfare, ChestOpen and PopWith build on Sparkle,
 * Pop or Then. Fields left out of a note keep the defaults of Note, among them a sine wave, no
 * decay and no filter.
 */
#include "tools/sounds/SoundRecipes.h"

#include <array>
#include <cmath>
#include <utility>

namespace tools {

namespace {

constexpr float effectLoudness = 0.2f;
constexpr float effectPeak = 0.85f;

// Takes the sound by value so that recipes can move their buffer in. The peak limit comes first: a
// spiky sound, such as a click, may end below the loudness target. An empty sound passes through
// unchanged.
SampleBuffer Finished(SampleBuffer sound) {
    sound.NormaliseLoudness(effectLoudness, effectPeak);
    return sound;
}

// A bell-like tone: the note with a quieter octave above, both ringing out.
void AddBell(SampleBuffer& sound, float start, float pitch, float ring, float volume) {
    // Dividing by ring gives the same shape at any length: the main tone has fallen to e^-4, about
    // 2 %, when it ends, so the cut is not heard.
    sound.Add({.start = start, .length = ring, .pitch = pitch, .volume = volume, .decay = 4.0f / ring});
    // The octave decays faster and stops at 60 % of the ring, at e^-4.2, so the tone starts bright
    // and turns mellow.
    sound.Add({.start = start,
               .length = ring * 0.6f,
               .pitch = pitch * 2,
               .volume = volume * 0.3f,
               .decay = 7.0f / ring});
}

} // namespace

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz. The parameter is a float
// because CoinShower passes pitches between the semitones.
float SoundRecipes::Hz(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12);
}

SampleBuffer SoundRecipes::Click(float pitch) {
    SampleBuffer sound;
    // The body drops an octave in 50 ms, and the 12 ms noise burst below gives it a hard edge.
    sound.Add({.length = 0.05f,
               .pitch = pitch,
               .pitchEnd = pitch / 2,
               .volume = 0.8f,
               .attack = 0.001f,
               .decay = 60});
    sound.Add({.length = 0.012f, .wave = Wave::Noise, .volume = 0.3f, .attack = 0.0005f, .decay = 200});
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::TypeTick() {
    SampleBuffer sound;
    sound.Add({.length = 0.03f,
               .wave = Wave::Noise,
               .volume = 0.6f,
               .attack = 0.0005f,
               .decay = 150,
               .cutoff = 6000});
    // A faint high square wave lends some pitch to the tick; it lasts half as long as the noise.
    sound.Add({.length = 0.015f,
               .pitch = 2400,
               .wave = Wave::Square,
               .volume = 0.15f,
               .attack = 0.0005f,
               .decay = 250});
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::CardFlip() {
    SampleBuffer sound;
    sound.Add({.length = 0.11f,
               .wave = Wave::Noise,
               .volume = 0.7f,
               .attack = 0.01f,
               .decay = 25,
               .cutoff = 1500,
               .cutoffEnd = 5000});
    // A low thud starts at 70 ms, while the swish is still sounding, and ends the sound at 0.12 s.
    sound.Add({.start = 0.07f, .length = 0.05f, .pitch = 220, .pitchEnd = 120, .volume = 0.5f, .decay = 50});
    return Finished(std::move(sound));
}

// Plays the notes one after another. No notes give an empty sound.
SampleBuffer SoundRecipes::Blip(std::vector<int> notes, float step, Wave wave) {
    SampleBuffer sound;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        sound.Add({.start = step * static_cast<float>(i),
                   .length = step * 1.2f,
                   .pitch = Hz(notes[i]),
                   .wave = wave,
                   .volume = 0.4f,
                   .decay = 12});
    }
    return Finished(std::move(sound));
}

// Each clink is two bells four semitones apart, the upper one 10 ms late, like two hard objects
// touching. Successive clinks climb two semitones: three of them start on notes 96, 98 and 100.
SampleBuffer SoundRecipes::Clinks(int count, float spacing) {
    SampleBuffer sound;
    for (int i = 0; i < count; ++i) {
        const float start = spacing * static_cast<float>(i);
        AddBell(sound, start, Hz(96 + 2 * i), 0.18f, 0.5f);
        AddBell(sound, start + 0.01f, Hz(100 + 2 * i), 0.14f, 0.35f);
    }
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::CoinShower(float seconds, int coins) {
    SampleBuffer sound;
    for (int i = 0; i < coins; ++i) {
        // A fixed scatter (golden-ratio steps) rather than a random one, so builds are repeatable.
        const float fraction = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        // The starts are evenly spread over all but the last 0.2 s, which is the ring of one bell,
        // so the sound ends within the given time. For 14 coins in 1 s they are about 0.057 s
        // apart and the last begins at 0.743 s.
        const float start = (seconds - 0.2f) * static_cast<float>(i) / static_cast<float>(coins);
        // The same fraction drives pitch and volume, so higher coins are also louder. It runs 0,
        // 0.618, 0.236, 0.854 and so on, which keeps neighbours well apart in pitch.
        AddBell(sound, start, Hz(93 + 8 * fraction), 0.2f, 0.35f + 0.2f * fraction);
    }
    return Finished(std::move(sound));
}

// With a ring longer than the step, the notes pile up into a chord. The total length is step times
// one less than the number of notes, plus the ring: three notes at 0.09 s with a 0.35 s ring take
// 0.53 s.
SampleBuffer SoundRecipes::Arpeggio(std::vector<int> notes, float step, float ring) {
    SampleBuffer sound;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        AddBell(sound, step * static_cast<float>(i), Hz(notes[i]), ring, 0.5f);
        sound.Add({.start = step * static_cast<float>(i),
                   .length = ring,
                   .pitch = Hz(notes[i]),
                   .wave = Wave::Triangle,
                   .volume = 0.15f,
                   .decay = 5});
    }
    return Finished(std::move(sound));
}

// Plays a rising run and then a held major chord. Size 0 has 3 run notes 0.09 s apart, a chord at
// 0.27 s and a 0.4 s hold; size 3 has 6 notes 0.12 s apart, a chord at 0.72 s and a 1.75 s hold.
SampleBuffer SoundRecipes::Fanfare(int root, int size) {
    // Semitones above the root: a major chord climbing through two octaves. Sizes up to 4 fit the
    // table; longer runs start again from the root.
    static constexpr std::array<int, 7> steps{0, 4, 7, 12, 16, 19, 24};
    const int runLength = 3 + size;
    const float step = 0.09f + 0.01f * static_cast<float>(size);
    SampleBuffer sound;
    for (int i = 0; i < runLength; ++i) {
        const float start = step * static_cast<float>(i);
        sound.Add({.start = start,
                   .length = step * 1.5f,
                   .pitch = Hz(root + steps[static_cast<std::size_t>(i) % steps.size()]),
                   .wave = Wave::Square,
                   .volume = 0.25f,
                   .decay = 6,
                   .cutoff = 3500});
        // The bell doubles the run an octave higher.
        AddBell(sound, start, Hz(root + 12 + steps[static_cast<std::size_t>(i) % steps.size()]), 0.3f, 0.3f);
    }
    // The held chord at the end grows with the size of the win.
    const float chordStart = step * static_cast<float>(runLength);
    const float hold = 0.4f + 0.45f * static_cast<float>(size);
    for (const int interval : {0, 4, 7, 12}) {
        sound.Add({.start = chordStart,
                   .length = hold,
                   .pitch = Hz(root + interval),
                   .wave = Wave::Saw,
                   .volume = 0.16f,
                   .attack = 0.02f,
                   .decay = 1.5f,
                   .release = 0.2f,
                   .cutoff = 2500});
    }
    AddBell(sound, chordStart, Hz(root + 24), hold, 0.3f);
    if (size >= 2) {
        // Sparkle comes back already levelled, so the gain of 0.5 applies to that level. Its last
        // bells ring on past the chord, and Mix lengthens the sound to hold them.
        sound.Mix(Sparkle(hold, root + 24), chordStart, 0.5f);
    }
    return Finished(std::move(sound));
}

// Divides the time evenly and sounds 85 % of each slot; the rest is the silence that separates the
// pulses. Two pulses in 0.35 s give 0.149 s of tone and 0.026 s of gap each. No decay is set, so
// each pulse holds its level until the release.
SampleBuffer SoundRecipes::Buzz(float seconds, int pulses) {
    SampleBuffer sound;
    const float pulse = seconds / static_cast<float>(pulses);
    for (int i = 0; i < pulses; ++i) {
        sound.Add({.start = pulse * static_cast<float>(i),
                   .length = pulse * 0.85f,
                   .pitch = 150,
                   .pitchEnd = 120,
                   .wave = Wave::Square,
                   .volume = 0.6f,
                   .release = 0.03f,
                   .cutoff = 1200});
    }
    return Finished(std::move(sound));
}

// Glides from one frequency to the other in either direction; a toHz of 0 would hold the first.
SampleBuffer SoundRecipes::Sweep(float fromHz, float toHz, float seconds, Wave wave) {
    SampleBuffer sound;
    sound.Add({.length = seconds,
               .pitch = fromHz,
               .pitchEnd = toHz,
               .wave = wave,
               .volume = 0.5f,
               .attack = 0.01f,
               .release = seconds / 3,
               .cutoff = 4000});
    // A soft sine one and a half times as high, a fifth above, follows the same glide and thickens
    // the tone.
    sound.Add({.length = seconds,
               .pitch = fromHz * 1.5f,
               .pitchEnd = toHz * 1.5f,
               .volume = 0.2f,
               .attack = 0.01f,
               .release = seconds / 3});
    return Finished(std::move(sound));
}

// Noise has no pitch, so the moving cutoff alone makes it seem to rise or fall. The swell takes
// the first third and the fade the second half, leaving a sixth of the time at full level.
SampleBuffer SoundRecipes::Whoosh(float seconds, bool rising) {
    SampleBuffer sound;
    sound.Add({.length = seconds,
               .wave = Wave::Noise,
               .volume = 0.7f,
               .attack = seconds / 3,
               .release = seconds / 2,
               .cutoff = rising ? 400.0f : 5000.0f,
               .cutoffEnd = rising ? 5000.0f : 400.0f});
    return Finished(std::move(sound));
}

// Falls faster than Click, to 1/2.5 of the pitch: 700 Hz ends at 280 Hz.
SampleBuffer SoundRecipes::Pop(float pitch) {
    SampleBuffer sound;
    sound.Add({.length = 0.08f,
               .pitch = pitch,
               .pitchEnd = pitch / 2.5f,
               .volume = 0.8f,
               .attack = 0.001f,
               .decay = 35});
    sound.Add({.length = 0.01f, .wave = Wave::Noise, .volume = 0.25f, .attack = 0.0005f, .decay = 300});
    return Finished(std::move(sound));
}

// The mix is levelled again, so gain sets the balance between the two sounds and not the final
// loudness. The result grows if the second sound outlasts the first.
SampleBuffer SoundRecipes::Then(SampleBuffer first, const SampleBuffer& second, float at, float gain) {
    first.Mix(second, at, gain);
    return Finished(std::move(first));
}

SampleBuffer SoundRecipes::PopWith(const SampleBuffer& reward) {
    // The reward enters at 50 ms, under the tail of the 80 ms pop, so the two are heard as one
    // event.
    return Then(Pop(700), reward, 0.05f, 0.7f);
}

SampleBuffer SoundRecipes::Knock() {
    SampleBuffer sound;
    // Each knock lasts 80 ms, so 10 ms of silence separates the two.
    for (const float start : {0.0f, 0.09f}) {
        sound.Add({.start = start,
                   .length = 0.08f,
                   .pitch = 260,
                   .pitchEnd = 180,
                   .wave = Wave::Triangle,
                   .volume = 0.7f,
                   .attack = 0.001f,
                   .decay = 40});
        sound.Add({.start = start,
                   .length = 0.03f,
                   .wave = Wave::Noise,
                   .volume = 0.3f,
                   .decay = 120,
                   .cutoff = 1800});
    }
    return Finished(std::move(sound));
}

// Lays one bell every 0.05 s with falling volume. Each rings for 0.25 s, so the sound outlasts the
// given time by about 0.2 s: 0.6 s gives 12 bells and ends at 0.8 s. Less than 0.05 s gives an
// empty sound.
SampleBuffer SoundRecipes::Sparkle(float seconds, int root) {
    // The zigzag order of the intervals keeps it from sounding like a plain scale; it repeats
    // after eight bells.
    static constexpr std::array<int, 8> steps{0, 7, 4, 12, 9, 16, 14, 19};
    SampleBuffer sound;
    const int count = static_cast<int>(seconds / 0.05f);
    for (int i = 0; i < count; ++i) {
        AddBell(sound, 0.05f * static_cast<float>(i),
                Hz(root + steps[static_cast<std::size_t>(i) % steps.size()]), 0.25f,
                0.3f * (1 - static_cast<float>(i) / static_cast<float>(count + 1)));
    }
    return Finished(std::move(sound));
}

// One beep on each whole second, then a longer tone an octave higher where the next beep would
// fall. Three beeps sound at 0, 1 and 2 s, the final tone at 3 s, and the whole lasts 3.6 s.
SampleBuffer SoundRecipes::Countdown(int beeps) {
    SampleBuffer sound;
    for (int i = 0; i < beeps; ++i) {
        sound.Add({.start = static_cast<float>(i),
                   .length = 0.18f,
                   .pitch = Hz(76),
                   .wave = Wave::Square,
                   .volume = 0.35f,
                   .decay = 6,
                   .cutoff = 3000});
    }
    sound.Add({.start = static_cast<float>(beeps),
               .length = 0.6f,
               .pitch = Hz(88),
               .wave = Wave::Square,
               .volume = 0.4f,
               .decay = 3,
               .release = 0.15f,
               .cutoff = 3500});
    AddBell(sound, static_cast<float>(beeps), Hz(100), 0.6f, 0.3f);
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::TickLoop(float seconds, int ticks, float pitch) {
    // The buffer needs its full length from the start: AddLooped never grows it and drops notes
    // laid into an empty one. Finished only scales, so the loop length stays exact.
    SampleBuffer sound(seconds);
    // An even number of ticks keeps the alternation going across the seam; an odd one would put
    // two equal ticks side by side there.
    const float spacing = seconds / static_cast<float>(ticks);
    for (int i = 0; i < ticks; ++i) {
        // Tick and tock alternate a fifth apart.
        const float tone = i % 2 == 0 ? pitch : pitch * 0.75f;
        sound.AddLooped({.start = spacing * static_cast<float>(i),
                         .length = 0.06f,
                         .pitch = tone,
                         .wave = Wave::Triangle,
                         .volume = 0.7f,
                         .attack = 0.001f,
                         .decay = 60});
        sound.AddLooped({.start = spacing * static_cast<float>(i),
                         .length = 0.015f,
                         .wave = Wave::Noise,
                         .volume = 0.3f,
                         .decay = 200,
                         .cutoff = 7000});
    }
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::Rocket() {
    SampleBuffer sound;
    sound.Add({.length = 1.5f,
               .wave = Wave::Noise,
               .volume = 0.8f,
               .attack = 0.3f,
               .release = 0.5f,
               .cutoff = 300,
               .cutoffEnd = 4000});
    // The saw shares the length, attack and release of the noise, so both swell and fade as one.
    // Its cutoff opens as the pitch climbs, brightening the tone on the way up.
    sound.Add({.length = 1.5f,
               .pitch = 80,
               .pitchEnd = 400,
               .wave = Wave::Saw,
               .volume = 0.2f,
               .attack = 0.3f,
               .release = 0.5f,
               .cutoff = 800,
               .cutoffEnd = 2500});
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::Falling(std::vector<int> notes, float step) {
    SampleBuffer sound;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The last note is held for four steps and decays more slowly, to close the phrase. Five
        // notes at 0.15 s put it at 0.6 s and end the sound at 1.2 s.
        const bool last = i + 1 == notes.size();
        sound.Add({.start = step * static_cast<float>(i),
                   .length = last ? step * 4 : step * 1.1f,
                   .pitch = Hz(notes[i]),
                   .wave = Wave::Triangle,
                   .volume = 0.5f,
                   .decay = last ? 2.0f : 6.0f,
                   .release = 0.1f});
    }
    return Finished(std::move(sound));
}

SampleBuffer SoundRecipes::ChestOpen() {
    SampleBuffer sound;
    sound.Add({.length = 0.35f,
               .pitch = 90,
               .pitchEnd = 160,
               .wave = Wave::Saw,
               .volume = 0.3f,
               .attack = 0.05f,
               .release = 0.1f,
               .cutoff = 700});
    // The low creak goes in without being levelled first, so its own volume of 0.3 counts against
    // the levelled sparkle at 0.8. The sparkle starts 50 ms before the creak ends.
    return Then(std::move(sound), Sparkle(0.6f, 84), 0.3f, 0.8f);
}

SampleBuffer SoundRecipes::BallDrop() {
    SampleBuffer sound;
    // Start and volume of each bounce. The gaps shrink from 0.12 to 0.08 s as the volume falls, as
    // with a ball losing height.
    constexpr std::array<std::pair<float, float>, 3> bounces{{{0.0f, 0.8f}, {0.12f, 0.45f}, {0.2f, 0.25f}}};
    for (const auto& [start, volume] : bounces) {
        sound.Add({.start = start,
                   .length = 0.07f,
                   .pitch = 520,
                   .pitchEnd = 300,
                   .volume = volume,
                   .attack = 0.001f,
                   .decay = 40});
    }
    return Finished(std::move(sound));
}

} // namespace tools
