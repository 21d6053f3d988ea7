#pragma once

namespace engine::testing {

// While one lives, every SQLite connection opened refuses a text or blob longer than the given
// number of bytes, so a test can reach SQLite's own length limit with a small value.
class LengthLimit final {
public:
    explicit LengthLimit(int bytes);
    ~LengthLimit();
    LengthLimit(const LengthLimit&) = delete;
    LengthLimit& operator=(const LengthLimit&) = delete;
};

} // namespace engine::testing
