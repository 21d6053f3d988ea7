#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

// What the player model keeps of JSON it has read, filled on first use.
struct PlayerJsonCaches {
    // The bingo level table; none until it has been loaded.
    std::optional<engine::JsonValue> s_GameLevelData;
    // The per-level tables of GetPlayerSaveData, by key.
    std::map<std::string, engine::JsonValue, std::less<>> playerNeedSavaData;
    // The power-up stocks as last read or written, with the text they came from, so a text
    // written to the store behind the player's back is read afresh.
    std::string powerUpSource;
    std::optional<engine::JsonValue> powerUpStock;
};
