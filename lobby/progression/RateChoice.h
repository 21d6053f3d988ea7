#pragma once

// The stored answers to the rate prompts.
struct RateChoice final {
    RateChoice() = delete;

    static constexpr int unanswered = 0;
    static constexpr int rated = 1;
    static constexpr int refused = 2;
    static constexpr int later = 3;
};
