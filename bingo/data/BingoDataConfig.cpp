/*
 * Reads and writes the pool panel's three values through PlayerGlobalData, with the integers
 * passing through one checked reader and the time kept as text.
 */
#include "bingo/data/BingoDataConfig.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "engine/json/Json.h"

#include <spdlog/spdlog.h>

namespace BingoTime {

// An absent value defaults to 0 and stays silent; a stored value of another kind is logged and
// also reads as 0, so callers cannot tell the two apart.
int BingoDataConfig::ReadInt(std::string_view key) {
    const engine::Json::Value value = PlayerGlobalData::GetPlayerSaveData(key, 0);
    if (!value.is_number()) {
        spdlog::warn("{} holds {} for bingo level {} where a number belongs; it reads as 0", key,
                     engine::Json::Describe(value), PlayerGlobalData::gameNowPlayLevel);
        return 0;
    }
    return engine::Json::AsInt(value);
}

int BingoDataConfig::PlayerGameCoinForDiamon() {
    return ReadInt(PrefsKeys::PlayerGameCoinForDiamonkey.name);
}

void BingoDataConfig::PlayerGameCoinForDiamon(int coins) {
    PlayerGlobalData::SavePlayerData(PrefsKeys::PlayerGameCoinForDiamonkey.name, coins);
}

std::string BingoDataConfig::PlayerGetFirstGetGameDiamonTime() {
    const engine::Json::Value value =
        PlayerGlobalData::GetPlayerSaveData(PrefsKeys::PlayerGetFirstGetGameDiamonTimeKey.name, 0);
    // The default asked for above is the number 0, not a string, so an absent time falls through
    // to the empty result, as does a damaged one.
    return value.is_string() ? value.get<std::string>() : std::string();
}

void BingoDataConfig::PlayerGetFirstGetGameDiamonTime(std::string_view ticks) {
    PlayerGlobalData::SavePlayerData(PrefsKeys::PlayerGetFirstGetGameDiamonTimeKey.name, std::string(ticks));
}

int BingoDataConfig::playerGameDiamonCount() {
    return ReadInt(PrefsKeys::playerGameDiamonCountkey.name);
}

void BingoDataConfig::playerGameDiamonCount(int count) {
    PlayerGlobalData::SavePlayerData(PrefsKeys::playerGameDiamonCountkey.name, count);
}

} // namespace BingoTime
