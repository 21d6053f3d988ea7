/*
 * Composes two looping background tunes in code. Each method writes its bass, chords and melody as
 * lists of events counted in beats, and the Arranger converts these to seconds and hertz and adds
 * them to a buffer of exactly the loop's length. Drums are added directly, beat by beat. The level
 * is normalised after the last voice is in, and the caller receives its own copy of the buffer.
 */
#include "tools/sounds/MusicComposer.h"

#include "tools/sounds/SoundRecipes.h"

#include <array>
#include <vector>

namespace tools {

namespace {

constexpr float musicPeak = 0.7f;

// A note of a part, in beats from the start of the loop.
struct Event {
    float beat;
    float beats;
    int note;
};

// Holds the tempo and the loop being filled, so the composing code can work purely in beats of
// four to a bar.
class Arranger final {
public:
    // beat is declared before loop and so is ready when the loop's length is computed: 96 bpm
    // gives 0.625 s a beat, and 4 bars give 10 s.
    Arranger(float bpm, int bars) : beat(60.0f / bpm), loop(beat * 4 * static_cast<float>(bars)) {}

    SampleBuffer& Sound() { return loop; }
    float Beat() const { return beat; }

    // The voice is a by-value template: its timbre and envelope stay the same for the whole part,
    // while start, length and pitch are overwritten for each event.
    void Part(const std::vector<Event>& events, Note voice) {
        for (const Event& e : events) {
            voice.start = e.beat * beat;
            voice.length = e.beats * beat;
            voice.pitch = SoundRecipes::Hz(static_cast<float>(e.note));
            loop.AddLooped(voice);
        }
    }

    // Only the start follows the tempo; the length is in seconds, so the drum sounds the same in a
    // slow and a fast loop.
    void Kick(float atBeat, float volume) {
        loop.AddLooped({.start = atBeat * beat,
                        .length = 0.18f,
                        .pitch = 110,
                        .pitchEnd = 42,
                        .volume = volume,
                        .attack = 0.002f,
                        .decay = 14});
    }

    // The length is in seconds and must not be zero. The decay rises as it shrinks, keeping their
    // product at 4: 0.08 s gives 50 and 0.05 s gives 80.
    void Noise(float atBeat, float length, float volume, float cutoff) {
        loop.AddLooped({.start = atBeat * beat,
                        .length = length,
                        .wave = Wave::Noise,
                        .volume = volume,
                        .attack = 0.001f,
                        .decay = 4 / length,
                        .cutoff = cutoff});
    }

private:
    float beat;
    SampleBuffer loop;
};

// One event per chord tone, all starting together.
void AddChord(std::vector<Event>& events, float beat, float beats, std::initializer_list<int> notes) {
    for (const int note : notes) {
        events.push_back({beat, beats, note});
    }
}

} // namespace

SampleBuffer MusicComposer::VideoPokerLoop() {
    constexpr int bars = 4;
    Arranger song(96, bars);
    // Cmaj7, Am7, Dm7, G7: a walking bass and piano comping on the off-beats.
    const std::array<std::vector<int>, bars> bass{
        {{36, 40, 43, 44}, {45, 40, 43, 37}, {38, 41, 45, 42}, {43, 47, 38, 35}}};
    const std::array<std::initializer_list<int>, bars> chords{
        {{64, 67, 71, 76}, {60, 64, 67, 72}, {62, 65, 69, 72}, {59, 62, 65, 67}}};
    std::vector<Event> bassLine;
    std::vector<Event> comping;
    for (int bar = 0; bar < bars; ++bar) {
        // Events count from the start of the loop, not of the bar, so bar 2 begins at beat 8.
        const auto start = static_cast<float>(bar * 4);
        for (int i = 0; i < 4; ++i) {
            // Slightly shorter than a beat, which leaves a small gap before the next bass note.
            bassLine.push_back(
                {start + static_cast<float>(i), 0.95f, bass[bar][static_cast<std::size_t>(i)]});
        }
        AddChord(comping, start + 1.5f, 1.2f, chords[bar]);
        // In the last bar this chord runs from beat 15.5 to 16.3, past the end of the 16-beat
        // loop; AddLooped is left to deal with the overrun.
        AddChord(comping, start + 3.5f, 0.8f, chords[bar]);
    }
    // The notes follow one another without rests and end exactly on beat 16. The positions are
    // absolute, so changing the number of bars means rewriting this list.
    const std::vector<Event> melody{{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72},       {3, 1, 71},
                                    {4, 2, 72},    {6, 0.5f, 76},    {6.5f, 0.5f, 79}, {7, 1, 81},
                                    {8, 1.5f, 77}, {9.5f, 0.5f, 76}, {10, 1, 74},      {11, 1, 72},
                                    {12, 2, 71},   {14, 1, 74},      {15, 1, 79}};
    song.Part(bassLine,
              {.wave = Wave::Triangle, .volume = 0.45f, .attack = 0.01f, .decay = 2.5f, .release = 0.05f});
    // The volume applies to each tone, and a chord here has four of them sounding together.
    song.Part(comping, {.wave = Wave::Sine, .volume = 0.1f, .attack = 0.01f, .decay = 3, .release = 0.1f});
    song.Part(melody, {.wave = Wave::Triangle,
                       .volume = 0.22f,
                       .attack = 0.03f,
                       .decay = 1.2f,
                       .release = 0.1f,
                       .cutoff = 2500});
    for (int b = 0; b < bars * 4; ++b) {
        const auto beat = static_cast<float>(b);
        // b counts from zero, so the kick falls on the first and third beats of each bar.
        if (b % 2 == 0) {
            song.Kick(beat, 0.35f);
        }
        // Swung brushes: on the beat and two thirds of the way through it.
        song.Noise(beat, 0.08f, 0.08f, 7000);
        song.Noise(beat + 0.66f, 0.05f, 0.05f, 7000);
    }
    // Has to follow the last voice, since anything added later would change the peak that was just
    // set.
    song.Sound().Normalise(musicPeak);
    return song.Sound();
}

SampleBuffer MusicComposer::BingoLoop() {
    constexpr int bars = 8;
    // A beat lasts about 0.43 s here, so the 32 beats make a loop of roughly 13.7 s.
    Arranger song(140, bars);
    // F, C, Dm, Bb twice; the second time the tune answers the first.
    const std::array<int, 4> roots{41, 36, 38, 34};
    const std::array<std::initializer_list<int>, 4> chords{
        {{65, 69, 72}, {64, 67, 72}, {65, 69, 74}, {65, 70, 74}}};
    std::vector<Event> bassLine;
    std::vector<Event> stabs;
    for (int bar = 0; bar < bars; ++bar) {
        const auto start = static_cast<float>(bar * 4);
        // The four chords repeat after bar 3, so bar 5 uses chord 1 again; roots and chords must
        // stay in the same order, as one index reads both.
        const std::size_t chord = static_cast<std::size_t>(bar) % roots.size();
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Odd eighths add 12 to the root, an octave up, so the first bar alternates 41 and 53.
            bassLine.push_back(
                {start + 0.5f * static_cast<float>(eighth), 0.45f, roots[chord] + (eighth % 2) * 12});
        }
        // The stabs fall between the beats, and the last ends at 3.85, inside its own bar.
        for (const float offBeat : {0.5f, 1.5f, 2.5f, 3.5f}) {
            AddChord(stabs, start + offBeat, 0.35f, chords[chord]);
        }
    }
    // Four bars of tune, then four that answer them over the same chords.
    const std::vector<Event> melody{
        {0, 0.5f, 77},     {0.5f, 0.5f, 81},  {1, 1, 84},        {2.5f, 0.5f, 81},  {3, 1, 79},
        {4, 0.5f, 76},     {4.5f, 0.5f, 79},  {5, 1, 84},        {6.5f, 0.5f, 79},  {7, 1, 76},
        {8, 0.5f, 74},     {8.5f, 0.5f, 77},  {9, 1, 81},        {10.5f, 0.5f, 77}, {11, 1, 74},
        {12, 1, 74},       {13, 0.5f, 77},    {13.5f, 0.5f, 79}, {14, 2, 77},       {16, 0.5f, 84},
        {16.5f, 0.5f, 81}, {17, 1, 77},       {18.5f, 0.5f, 81}, {19, 1, 84},       {20, 0.5f, 84},
        {20.5f, 0.5f, 79}, {21, 1, 76},       {22.5f, 0.5f, 79}, {23, 1, 84},       {24, 0.5f, 86},
        {24.5f, 0.5f, 81}, {25, 1, 77},       {26.5f, 0.5f, 81}, {27, 1, 86},       {28, 1, 82},
        {29, 0.5f, 81},    {29.5f, 0.5f, 79}, {30, 2, 77}};
    song.Part(
        bassLine,
        {.wave = Wave::Saw, .volume = 0.3f, .attack = 0.005f, .decay = 6, .release = 0.03f, .cutoff = 900});
    song.Part(stabs, {.wave = Wave::Square,
                      .volume = 0.06f,
                      .attack = 0.005f,
                      .decay = 8,
                      .release = 0.03f,
                      .cutoff = 2500});
    song.Part(melody, {.wave = Wave::Square,
                       .volume = 0.16f,
                       .attack = 0.01f,
                       .decay = 2,
                       .release = 0.05f,
                       .cutoff = 3500});
    for (int b = 0; b < bars * 4; ++b) {
        const auto beat = static_cast<float>(b);
        song.Kick(beat, 0.5f);
        // The longer noise burst falls on the second and fourth beats, against a kick on every
        // beat; the short, quiet one below marks the half beats.
        if (b % 2 == 1) {
            song.Noise(beat, 0.15f, 0.25f, 4500);
        }
        song.Noise(beat + 0.5f, 0.04f, 0.1f, 9000);
    }
    song.Sound().Normalise(musicPeak);
    return song.Sound();
}

} // namespace tools
