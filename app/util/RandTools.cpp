#include "app/util/RandTools.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <spdlog/spdlog.h>

namespace {

// Its own stream of the seed, so that these draws neither shift nor mirror the default generator's.
constexpr std::uint64_t seededStream = 0x52616e64546f6f6cULL;

std::optional<engine::Random>& SeededGenerator() {
    static std::optional<engine::Random> generator;
    return generator;
}

} // namespace

void RandTools::UseSeed(std::optional<std::uint64_t> seed) {
    if (seed) {
        SeededGenerator().emplace(*seed ^ seededStream);
    } else {
        SeededGenerator().reset();
    }
}

RandTools::Source RandTools::SourceInUse() {
    return SeededGenerator() ? Source::Seeded : Source::Cryptographic;
}

std::int32_t RandTools::GetRandowInt32() {
    if (auto& seeded = SeededGenerator()) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(seeded->Below(std::uint64_t{1} << 32)));
    }
    std::array<std::byte, 4> bytes{};
    engine::Random::CryptoBytes(bytes);
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[i]);
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t RandTools::GetRandowInt32WithMax(std::int32_t maxValue, bool bContain) {
    // In 64 bits, so the largest maximum with bContain does not overflow.
    const std::int64_t range = std::int64_t{maxValue} + (bContain ? 1 : 0);
    if (range <= 0) {
        if (range < 0) {
            spdlog::warn("A random integer below {} was asked for; giving 0", maxValue);
        }
        return 0;
    }
    // The magnitude as an unsigned number: the smallest int32 has no positive counterpart.
    const std::int64_t drawn = GetRandowInt32();
    const auto magnitude = static_cast<std::uint64_t>(drawn < 0 ? -drawn : drawn);
    return static_cast<std::int32_t>(magnitude % static_cast<std::uint64_t>(range));
}

std::int32_t RandTools::GetSimpleRandomRange(std::int32_t num1, std::int32_t num2) {
    const std::int64_t low = std::min(num1, num2);
    const std::int64_t high = std::max(num1, num2);
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(engine::Random::Default().Below(span)));
}
