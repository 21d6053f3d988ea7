#pragma once

#include "tools/sounds/SampleBuffer.h"

#include <vector>

namespace tools {

// The building blocks of the game's sound effects. Each returns a finished, normalised sound;
// pitches are MIDI note numbers (60 is middle C) where they are musical.
class SoundRecipes final {
public:
    static float Hz(float midiNote);

    static SampleBuffer Click(float pitch);
    static SampleBuffer TypeTick();
    static SampleBuffer CardFlip();
    static SampleBuffer Blip(std::vector<int> notes, float step, Wave wave);
    static SampleBuffer Clinks(int count, float spacing);
    static SampleBuffer CoinShower(float seconds, int coins);
    static SampleBuffer Arpeggio(std::vector<int> notes, float step, float ring);
    // A win jingle; size 0 is a short chime, 3 a long fanfare with a held chord.
    static SampleBuffer Fanfare(int root, int size);
    static SampleBuffer Buzz(float seconds, int pulses);
    static SampleBuffer Sweep(float fromHz, float toHz, float seconds, Wave wave);
    static SampleBuffer Whoosh(float seconds, bool rising);
    static SampleBuffer Pop(float pitch);
    // Two sounds in one: the second starts at the given time into the first.
    static SampleBuffer Then(SampleBuffer first, const SampleBuffer& second, float at, float gain = 1.0f);
    // A daub pop followed by the sound of what the cell held.
    static SampleBuffer PopWith(const SampleBuffer& reward);
    static SampleBuffer Knock();
    static SampleBuffer Sparkle(float seconds, int root);
    static SampleBuffer Countdown(int beeps);
    // A seamless loop of clock ticks, for the last seconds of a round.
    static SampleBuffer TickLoop(float seconds, int ticks, float pitch);
    static SampleBuffer Rocket();
    static SampleBuffer Falling(std::vector<int> notes, float step);
    static SampleBuffer ChestOpen();
    static SampleBuffer BallDrop();
};

} // namespace tools
