#pragma once

#include "engine/json/JsonValue.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// Reading and writing of JSON text, and typed reads with defaults, so that a missing member,
// a member of the wrong kind or an unreadable text gives a safe value instead of an exception.
class Json final {
public:
    using Value = JsonValue;

    Json() = delete;

    // The deepest nesting of lists and objects that a text may hold. Everything that walks a
    // value recursively (copies, comparisons, writing) stays well within the stack below it.
    static constexpr int maxDepth = 512;

    // Compact text. Text that is not valid UTF-8 is written with replacement characters.
    static std::string Write(const Value& value);
    // The parsed value, or none with a warning: "<source> is not readable JSON at byte <n>
    // (<why>); <consequence>", where source names the file or the stored key. That holds for
    // text that is not JSON, a number beyond the range of a double and nesting deeper than
    // maxDepth; no input makes it throw. V is Value or nlohmann::json.
    template <class V = Value>
    static std::optional<V> Parse(std::string_view text, std::string_view source,
                                  std::string_view consequence = "it is not read");
    // The parsed value; an empty object for blank text (quietly) and for unreadable text (with
    // Parse's warning).
    static Value Read(std::string_view text, std::string_view source = "JSON text");

    // A value as a log line shows it, without walking into it: a scalar as written, cut to an
    // excerpt; a list or an object by its size ("a list of 3 elements").
    template <class V> static std::string Describe(const V& value) {
        if (value.is_array()) {
            return Counted("a list of ", value.size(), " element");
        }
        if (value.is_object()) {
            return Counted("an object of ", value.size(), " member");
        }
        return Excerpt(value.dump(-1, ' ', false, V::error_handler_t::replace));
    }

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

    // The checked conversion under every read above: the value as T, or none (quietly) when it
    // is of another kind. An integer type takes any number as described above, an enumeration
    // reads as its underlying integer, a floating type takes any number, bool takes true or
    // false and std::string a text.
    template <class T> static std::optional<T> TryAs(const Value& value);

private:
    // The member, or null when object is not an object or lacks it.
    static const Value& Member(const Value& object, std::string_view key);

    template <std::integral T> static std::optional<T> TryAsInteger(const Value& value);
    template <std::integral T> static T Saturated(const Value& value, T limit) {
        WarnSaturated(value, std::to_string(limit));
        return limit;
    }
    static void WarnSaturated(const Value& value, const std::string& limit);
    static std::string Counted(std::string_view kind, std::size_t count, std::string_view noun);
    static std::string Excerpt(std::string_view written);
    static constexpr double TwoToThe(int exponent) {
        double result = 1.0;
        for (int i = 0; i < exponent; ++i) {
            result *= 2.0;
        }
        return result;
    }
};

template <class T> std::optional<T> Json::TryAs(const Value& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto number = TryAs<std::underlying_type_t<T>>(value);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() ? std::optional<T>(value.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        return TryAsInteger<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number() ? std::optional<T>(value.get<T>()) : std::nullopt;
    } else {
        static_assert(std::is_same_v<T, std::string>, "Json::TryAs reads numbers, flags and texts");
        return value.is_string() ? std::optional<T>(value.get<std::string>()) : std::nullopt;
    }
}

template <std::integral T> std::optional<T> Json::TryAsInteger(const Value& value) {
    constexpr T low = std::numeric_limits<T>::min();
    constexpr T high = std::numeric_limits<T>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::cmp_greater(number, high) ? Saturated(value, high) : static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (std::cmp_less(number, low) || std::cmp_greater(number, high)) {
            return Saturated(value, number < 0 ? low : high);
        }
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        if (std::isnan(number)) {
            return std::nullopt;
        }
        // Just above the maximum; unlike the maximum, exact in a double, as the minimum is.
        constexpr double above = TwoToThe(std::numeric_limits<T>::digits);
        if (number >= above || number < static_cast<double>(low)) {
            return Saturated(value, number < 0 ? low : high);
        }
        return static_cast<T>(number);
    }
    return std::nullopt;
}

} // namespace engine
