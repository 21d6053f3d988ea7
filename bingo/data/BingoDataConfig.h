#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace BingoTime {

// Three per-level values of a bonus pool with a one-hour window (its coins, the moment of its
// first diamond and the diamonds collected), each key holding one JSON object from bingo level
// to value. Only the stand-alone pool panel reads them; the rounds keep their pool elsewhere.
class BingoDataConfig final {
public:
    BingoDataConfig() = delete;

    // The panel's pool grows by perBit * perBitTimes coins a second.
    static constexpr int perBit = 0;
    static constexpr int perBitTimes = 30;

    static int PlayerGameCoinForDiamon();
    static void PlayerGameCoinForDiamon(int coins);
    // Empty while nothing was stored for the level.
    static std::string PlayerGetFirstGetGameDiamonTime();
    static void PlayerGetFirstGetGameDiamonTime(std::string_view ticks);
    static int playerGameDiamonCount();
    static void playerGameDiamonCount(int count);

private:
    static int ReadInt(std::string_view key);
};

} // namespace BingoTime
