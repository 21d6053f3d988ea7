#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

// The running game's preference store, for game code. Without a store (a test that needs
// none) reads give the default and writes are dropped.
struct Prefs final {
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // False without a store: nothing reaches a file then.
    static bool IsCommitted(std::string_view key);

    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);
};

} // namespace engine
