#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <concepts>
#include <limits>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Function statics, so reads made while other files' statics are being built still work.
const Json::Value& NullValue() {
    static const Json::Value value;
    return value;
}

const Json::Value& EmptyArray() {
    static const Json::Value value = Json::Value::array();
    return value;
}

const Json::Value& EmptyObject() {
    static const Json::Value value = Json::Value::object();
    return value;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

template <typename T> T WrongKind(const Json::Value& value, const char* wanted, T defaultValue) {
    spdlog::warn("JSON {} found where {} was expected; using the default", value.type_name(), wanted);
    return defaultValue;
}

template <std::signed_integral T> T Saturated(const Json::Value& value, T limit) {
    spdlog::warn("JSON number {} is beyond the integer range; using {}", value.dump(), limit);
    return limit;
}

template <std::signed_integral T> T AsInteger(const Json::Value& value, T defaultValue) {
    constexpr T low = std::numeric_limits<T>::min();
    constexpr T high = std::numeric_limits<T>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(high) ? Saturated(value, high) : static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) {
            return Saturated(value, number < low ? low : high);
        }
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (std::isnan(number)) {
            return WrongKind(value, "an integer", defaultValue);
        }
        // 2^31 or 2^63: exact in a double, unlike the type's maximum.
        constexpr double limit = -static_cast<double>(low);
        if (number >= limit || number < -limit) {
            return Saturated(value, number < 0 ? low : high);
        }
        return static_cast<T>(number);
    }
    return WrongKind(value, "an integer", defaultValue);
}

} // namespace

std::string Json::Write(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Json::Value Json::Read(std::string_view text) {
    if (IsBlank(text)) {
        return Value::object();
    }
    try {
        return Value::parse(text);
    } catch (const Value::parse_error& error) {
        spdlog::warn("Unreadable JSON text, read as an empty object: {}", error.what());
        return Value::object();
    }
}

const Json::Value& Json::Member(const Value& object, std::string_view key) {
    if (!object.is_object()) {
        return NullValue();
    }
    const auto found = object.find(key);
    return found == object.end() ? NullValue() : *found;
}

std::int32_t Json::GetInt(const Value& object, std::string_view key, std::int32_t defaultValue) {
    const Value& member = Member(object, key);
    return member.is_null() ? defaultValue : AsInt(member, defaultValue);
}

std::int64_t Json::GetInt64(const Value& object, std::string_view key, std::int64_t defaultValue) {
    const Value& member = Member(object, key);
    return member.is_null() ? defaultValue : AsInt64(member, defaultValue);
}

double Json::GetDouble(const Value& object, std::string_view key, double defaultValue) {
    const Value& member = Member(object, key);
    return member.is_null() ? defaultValue : AsDouble(member, defaultValue);
}

std::string Json::GetString(const Value& object, std::string_view key, std::string_view defaultValue) {
    const Value& member = Member(object, key);
    return member.is_null() ? std::string(defaultValue) : AsString(member, defaultValue);
}

bool Json::GetBool(const Value& object, std::string_view key, bool defaultValue) {
    const Value& member = Member(object, key);
    return member.is_null() ? defaultValue : AsBool(member, defaultValue);
}

const Json::Value& Json::GetArray(const Value& object, std::string_view key) {
    const Value& member = Member(object, key);
    if (member.is_array()) {
        return member;
    }
    return member.is_null() ? EmptyArray() : WrongKind<const Value&>(member, "an array", EmptyArray());
}

const Json::Value& Json::GetObject(const Value& object, std::string_view key) {
    const Value& member = Member(object, key);
    if (member.is_object()) {
        return member;
    }
    return member.is_null() ? EmptyObject() : WrongKind<const Value&>(member, "an object", EmptyObject());
}

std::int32_t Json::AsInt(const Value& value, std::int32_t defaultValue) {
    return AsInteger(value, defaultValue);
}

std::int64_t Json::AsInt64(const Value& value, std::int64_t defaultValue) {
    return AsInteger(value, defaultValue);
}

double Json::AsDouble(const Value& value, double defaultValue) {
    return value.is_number() ? value.get<double>() : WrongKind(value, "a number", defaultValue);
}

std::string Json::AsString(const Value& value, std::string_view defaultValue) {
    return value.is_string() ? value.get<std::string>()
                             : WrongKind(value, "a text", std::string(defaultValue));
}

bool Json::AsBool(const Value& value, bool defaultValue) {
    return value.is_boolean() ? value.get<bool>() : WrongKind(value, "true or false", defaultValue);
}

} // namespace engine
