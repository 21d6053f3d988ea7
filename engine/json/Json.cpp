#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>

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

// The read value, or the default with a warning.
template <typename T>
T OrDefault(std::optional<T> read, const Json::Value& value, const char* wanted, T defaultValue) {
    return read ? std::move(*read) : WrongKind(value, wanted, std::move(defaultValue));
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
    return OrDefault(TryAs<std::int32_t>(value), value, "an integer", defaultValue);
}

std::int64_t Json::AsInt64(const Value& value, std::int64_t defaultValue) {
    return OrDefault(TryAs<std::int64_t>(value), value, "an integer", defaultValue);
}

double Json::AsDouble(const Value& value, double defaultValue) {
    return OrDefault(TryAs<double>(value), value, "a number", defaultValue);
}

std::string Json::AsString(const Value& value, std::string_view defaultValue) {
    return OrDefault(TryAs<std::string>(value), value, "a text", std::string(defaultValue));
}

bool Json::AsBool(const Value& value, bool defaultValue) {
    return OrDefault(TryAs<bool>(value), value, "true or false", defaultValue);
}

void Json::WarnSaturated(const Value& value, const std::string& limit) {
    spdlog::warn("JSON number {} is beyond the integer range; using {}", value.dump(), limit);
}

} // namespace engine
