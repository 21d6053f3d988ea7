#pragma once

#include "tools/sounds/SampleBuffer.h"

namespace tools {

// Composes the two background loops. Every note is laid with wrap-around, so the tail of the
// last bar rings on into the first and the loop repeats without a seam.
class MusicComposer final {
public:
    // A relaxed lounge groove for the video poker lobby and tables (10 s).
    static SampleBuffer VideoPokerLoop();
    // A bright, quick pop groove for the bingo rounds (about 13.7 s).
    static SampleBuffer BingoLoop();
};

} // namespace tools
