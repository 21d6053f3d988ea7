#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

// Typed access to JSON tables (objects) and lists. A table that is absent is any value that is
// not an object, so a failed read can be passed on as it is.
class MiniJsonExtensions final {
public:
    using Value = engine::Json::Value;

    MiniJsonExtensions() = delete;

    // The parsed text when it is an object; empty for empty, unreadable or other text. `source`
    // names the text (a stored key, a file) in the warning about unreadable text.
    static std::optional<Value> HashtableFromJson(std::string_view text,
                                                  std::string_view source = "JSON text");
    static std::optional<Value> DecodeJson(std::string_view text, std::string_view source = "JSON text") {
        return HashtableFromJson(text, source);
    }
    // The parsed text when it is a list.
    static std::optional<Value> ArrayListFromJson(std::string_view text,
                                                  std::string_view source = "JSON text");
    static std::optional<Value> DecodeArrayJosn(std::string_view text,
                                                std::string_view source = "JSON text") {
        return ArrayListFromJson(text, source);
    }

    // Compact text in insertion order unless asked to indent or to sort the keys.
    static std::string ToJson(const Value& table, bool indent = false, bool sortKey = false);
    static std::string ToJson(const std::map<std::string, std::string>& table);

    // The member as a 32-bit integer: numbers are rounded half to even and saturate, texts are
    // read as decimal integers, null is 0. -1 when the table lacks the key.
    static std::int32_t GetInt(const Value& table, std::string_view key);
    static std::int64_t GetLong(const Value& table, std::string_view key);
    // The member when it is text; empty when it is something else; "" when the key is missing.
    static std::optional<std::string> GetString(const Value& table, std::string_view key);
    // Numbers are true when not 0; texts "true" and "false" in any case; anything else is `def`.
    static bool GetBool(const Value& table, std::string_view key, bool def);
    static std::optional<Value> GetHashtable(const Value& table, std::string_view key);
    static std::optional<Value> GetArrayList(const Value& table, std::string_view key);
    static std::optional<std::vector<std::int32_t>> GetIntArray(const Value& table, std::string_view key);

    // Typed reading and writing through the JSON library's to_json and from_json.
    template <class T> static std::string NewToJson(const T& object) {
        return engine::Json::Write(Value(object));
    }
    template <class T> static std::string NewToJson(const T* object) {
        return object != nullptr ? NewToJson(*object) : std::string();
    }
    template <class T>
    static std::optional<T> NewDecodeJosn(std::string_view text, std::string_view source = "JSON text") {
        const auto parsed = engine::Json::Parse(text, source, "no value read");
        if (!parsed) {
            return std::nullopt;
        }
        try {
            return parsed->get<T>();
        } catch (const Value::exception& error) {
            spdlog::warn("JSON text of the wrong shape: {}", error.what());
            return std::nullopt;
        }
    }
};
