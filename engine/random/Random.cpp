#include "engine/random/Random.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include <sys/random.h>

namespace engine {

namespace {

// Value() is k / 2^24 for k drawn from 0..2^24: every such value is exact in a float, and the
// two ends are as likely as any other step.
constexpr std::uint64_t unitSteps = std::uint64_t{1} << 24;

template <typename T> T CryptoValue() {
    T value{};
    Random::CryptoBytes(std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

} // namespace

Random::Random() : engine(CryptoUInt64()) {}

Random::Random(std::uint64_t seed) : engine(seed) {}

Random& Random::Default() {
    static Random instance;
    return instance;
}

void Random::Seed(std::uint64_t seed) {
    engine.seed(seed);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Draws below the threshold would make the low residues more likely; they are redrawn.
    const std::uint64_t threshold = (0 - bound) % bound;
    std::uint64_t draw = engine();
    while (draw < threshold) {
        draw = engine();
    }
    return draw % bound;
}

int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{b} - std::int64_t{a});
    return static_cast<int>(std::int64_t{a} + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    const double t = static_cast<double>(Below(unitSteps + 1)) / static_cast<double>(unitSteps);
    const double value = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
    // Rounding to float must not step past an end.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::CryptoBytes(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

std::uint32_t Random::CryptoUInt32() {
    return CryptoValue<std::uint32_t>();
}

std::uint64_t Random::CryptoUInt64() {
    return CryptoValue<std::uint64_t>();
}

} // namespace engine
