/*
 * Reads typed values out of parsed JSON and writes JSON back to text. The getters look their key
 * up through one helper, which gives a null pointer for a missing key and for a table that is not
 * an object; each getter then picks its own answer for absence. The integer getters and the
 * integer list share one conversion, which clamps numbers that do not fit. No state is kept
 * between calls, and the tables and lists handed out are copies, so changing them leaves the
 * source as it was.
 */
#include "app/util/MiniJsonExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>

namespace {

using Value = MiniJsonExtensions::Value;

// Also the answer for a member that cannot be read as an integer, so a stored -1 looks the same to
// the caller.
constexpr std::int32_t missing = -1;

// Empty text is absent quietly; unreadable text is absent with the reader's warning.
std::optional<Value> ParsedAs(std::string_view text, std::string_view source,
                              bool (Value::*isKind)() const noexcept) {
    if (text.empty()) {
        return std::nullopt;
    }
    auto parsed = engine::Json::Parse(text, source);
    // A failed parse leaves nothing to ask for its kind, so that is tested first. Valid text of
    // the other kind, such as a list where a table is wanted, is dropped without a warning here.
    if (!parsed || !((*parsed).*isKind)()) {
        return std::nullopt;
    }
    return parsed;
}

// The pointer leads into the table itself, so it must not outlive the table or a change to it.
const Value* Member(const Value& table, std::string_view key) {
    if (!table.is_object()) {
        return nullptr;
    }
    const auto found = table.find(key);
    return found != table.end() ? &*found : nullptr;
}

// The limits are tested before the cast because converting a floating number outside the range of
// T is undefined. With 32 bits, 3000000000 gives 2147483647. NaN passes both tests, so callers
// must sort it out first.
template <std::signed_integral T> T Saturate(long double number) {
    constexpr auto low = std::numeric_limits<T>::min();
    constexpr auto high = std::numeric_limits<T>::max();
    if (number <= static_cast<long double>(low)) {
        return low;
    }
    // Where long double is no wider than double, the 64-bit maximum rounds up to 2^63; >= catches
    // that value before the cast.
    return number >= static_cast<long double>(high) ? high : static_cast<T>(number);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A member converted to an integer: numbers rounded half to even and saturated, decimal texts,
// truth values as 1 and 0, null as 0. Empty, with a warning, for anything else.
template <std::signed_integral T> std::optional<T> AsInteger(const Value& value) {
    if (value.is_null()) {
        return T{0};
    }
    if (value.is_boolean()) {
        return T{value.get<bool>() ? 1 : 0};
    }
    // Unsigned numbers also count as is_number_integer, so they come first: read as int64, 2^63
    // would turn negative and saturate at the wrong end.
    if (value.is_number_unsigned()) {
        return Saturate<T>(static_cast<long double>(value.get<std::uint64_t>()));
    }
    if (value.is_number_integer()) {
        return Saturate<T>(static_cast<long double>(value.get<std::int64_t>()));
    }
    if (value.is_number_float()) {
        // 2.5 gives 2 and 3.5 gives 4; infinities saturate, and NaN falls through to the warning.
        const double number = value.get<double>();
        if (!std::isnan(number)) {
            // nearbyint rounds halves to even in the default rounding mode.
            return Saturate<T>(std::nearbyint(static_cast<long double>(number)));
        }
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        T number{};
        // from_chars skips no spaces and takes no plus sign, and the end test refuses trailing
        // text: "12" gives 12, but "12.5" and " 12" are refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        // `number` is left unchanged when out of range, so the sign in the text picks the limit.
        if (error == std::errc::result_out_of_range) {
            return text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        }
    }
    spdlog::warn("JSON value {} is not an integer", engine::Json::Describe(value));
    return std::nullopt;
}

template <std::signed_integral T> T IntegerMember(const Value& table, std::string_view key) {
    const Value* member = Member(table, key);
    return member != nullptr ? AsInteger<T>(*member).value_or(missing) : missing;
}

} // namespace

std::optional<Value> MiniJsonExtensions::HashtableFromJson(std::string_view text, std::string_view source) {
    return ParsedAs(text, source, &Value::is_object);
}

std::optional<Value> MiniJsonExtensions::ArrayListFromJson(std::string_view text, std::string_view source) {
    return ParsedAs(text, source, &Value::is_array);
}

std::string MiniJsonExtensions::ToJson(const Value& table, bool indent, bool sortKey) {
    constexpr int indentWidth = 2;
    const int width = indent ? indentWidth : -1;
    if (sortKey) {
        // nlohmann::json keeps object members ordered by key, so parsing the written text again
        // sorts nested tables too.
        const nlohmann::json sorted = nlohmann::json::parse(engine::Json::Write(table));
        return sorted.dump(width, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return indent ? table.dump(width, ' ', false, Value::error_handler_t::replace)
                  : engine::Json::Write(table);
}

std::string MiniJsonExtensions::ToJson(const std::map<std::string, std::string>& table) {
    return engine::Json::Write(Value(table));
}

std::int32_t MiniJsonExtensions::GetInt(const Value& table, std::string_view key) {
    return IntegerMember<std::int32_t>(table, key);
}

std::int64_t MiniJsonExtensions::GetLong(const Value& table, std::string_view key) {
    return IntegerMember<std::int64_t>(table, key);
}

// A null member is not text and gives an empty optional, unlike a missing key.
std::optional<std::string> MiniJsonExtensions::GetString(const Value& table, std::string_view key) {
    const Value* member = Member(table, key);
    if (member == nullptr) {
        return std::string();
    }
    return member->is_string() ? std::optional<std::string>(member->get<std::string>()) : std::nullopt;
}

bool MiniJsonExtensions::GetBool(const Value& table, std::string_view key, bool def) {
    const Value* member = Member(table, key);
    if (member == nullptr) {
        return def;
    }
    if (member->is_boolean()) {
        return member->get<bool>();
    }
    // Compared as a double, so 0.5 counts as true.
    if (member->is_number()) {
        return member->get<double>() != 0;
    }
    if (member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        if (EqualsIgnoringCase(text, "true")) {
            return true;
        }
        if (EqualsIgnoringCase(text, "false")) {
            return false;
        }
    }
    return def;
}

std::optional<Value> MiniJsonExtensions::GetHashtable(const Value& table, std::string_view key) {
    const Value* member = Member(table, key);
    return member != nullptr && member->is_object() ? std::optional<Value>(*member) : std::nullopt;
}

std::optional<Value> MiniJsonExtensions::GetArrayList(const Value& table, std::string_view key) {
    const Value* member = Member(table, key);
    return member != nullptr && member->is_array() ? std::optional<Value>(*member) : std::nullopt;
}

std::optional<std::vector<std::int32_t>> MiniJsonExtensions::GetIntArray(const Value& table,
                                                                         std::string_view key) {
    const auto list = GetArrayList(table, key);
    if (!list) {
        return std::nullopt;
    }
    std::vector<std::int32_t> numbers;
    numbers.reserve(list->size());
    for (const Value& item : *list) {
        // An unreadable item becomes 0 instead of being left out, so positions match the list: [1,
        // "x", 3] gives 1, 0, 3.
        numbers.push_back(AsInteger<std::int32_t>(item).value_or(0));
    }
    return numbers;
}
