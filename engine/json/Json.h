#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reading and writing of JSON text, and typed reads with defaults, so that a missing member,
// a member of the wrong kind or an unreadable text gives a safe value instead of an exception.
class Json final {
public:
    // Keeps members in insertion order, so written text lists them as they were added.
    using Value = nlohmann::ordered_json;

    Json() = delete;

    // Compact text. Text that is not valid UTF-8 is written with replacement characters.
    static std::string Write(const Value& value);
    // The parsed value; an empty object for empty or unreadable text.
    static Value Read(std::string_view text);

    // A missing or null member gives the default quietly; a member of another kind gives the
    // default with a warning. Numbers convert between integer and floating point: fractions
    // are cut toward zero and integers beyond the type saturate.
    static std::int32_t GetInt(const Value& object, std::string_view key, std::int32_t defaultValue = 0);
    static std::int64_t GetInt64(const Value& object, std::string_view key, std::int64_t defaultValue = 0);
    static double GetDouble(const Value& object, std::string_view key, double defaultValue = 0.0);
    static std::string GetString(const Value& object, std::string_view key,
                                 std::string_view defaultValue = {});
    static bool GetBool(const Value& object, std::string_view key, bool defaultValue = false);
    // The member when it is an array (an object), else an empty one. The result refers into
    // object, so a temporary object is refused.
    static const Value& GetArray(const Value& object, std::string_view key);
    static const Value& GetObject(const Value& object, std::string_view key);
    static const Value& GetArray(Value&& object, std::string_view key) = delete;
    static const Value& GetObject(Value&& object, std::string_view key) = delete;

    // The same conversions for a value itself, such as an element of an array.
    static std::int32_t AsInt(const Value& value, std::int32_t defaultValue = 0);
    static std::int64_t AsInt64(const Value& value, std::int64_t defaultValue = 0);
    static double AsDouble(const Value& value, double defaultValue = 0.0);
    static std::string AsString(const Value& value, std::string_view defaultValue = {});
    static bool AsBool(const Value& value, bool defaultValue = false);

private:
    // The member, or null when object is not an object or lacks it.
    static const Value& Member(const Value& object, std::string_view key);
};

} // namespace engine
