/*
 * Parses JSON under a nesting limit and reads typed values with defaults. Parse lets a reader
 * build the tree from the library's parse events and turns a failure into one warning and an empty
 * result. The scalar Get functions find a member and pass it to the matching As function, which
 * converts through TryAs and warns about a wrong kind; a missing or null member skips that step.
 * GetArray and GetObject return references, so their fallbacks are static values.
 */
#include "engine/json/Json.h"

#include "engine/log/LogExcerpt.h"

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
    // isspace is undefined for negative values, which bytes of non-ASCII text can be where char is
    // signed, hence the cast. Empty text counts as blank.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// T may be a reference: GetArray and GetObject use const Value&, so the static fallback passes
// through without a copy.
template <typename T> T WrongKind(const Json::Value& value, const char* wanted, T defaultValue) {
    spdlog::warn("JSON {} found where {} was expected; using the default", value.type_name(), wanted);
    return defaultValue;
}

// The read value, or the default with a warning.
template <typename T>
T OrDefault(std::optional<T> read, const Json::Value& value, const char* wanted, T defaultValue) {
    // Only the chosen branch runs, so the warning is logged only when the read failed.
    return read ? std::move(*read) : WrongKind(value, wanted, std::move(defaultValue));
}

// The parser's message without its code and without the input it quotes after "last read";
// a token it quotes otherwise (an overflowing number) is cut, as either can be as long as the text.
std::string Problem(std::string_view message, std::string_view token = {}) {
    if (const auto code = message.find("] ");
        message.starts_with("[json.exception") && code != message.npos) {
        message.remove_prefix(code + 2);
    }
    // Without the marker, find gives npos and substr keeps the whole message.
    std::string problem(message.substr(0, message.find("; last read: ")));
    // An empty token is found at position 0, so it is excluded; otherwise an excerpt of nothing
    // would be inserted at the front.
    if (const auto at = problem.find(token); !token.empty() && at != problem.npos) {
        problem.replace(at, token.size(), LogExcerpt(token));
    }
    return problem;
}

// Builds the value with the library's own builder (the one its parse uses), but stops at the
// nesting limit and keeps where and why reading stopped instead of throwing. Unlike parse's
// exceptions, the reader's error hook is told the byte for every kind of fault.
template <class V> class BoundedReader final : public nlohmann::detail::json_sax_dom_parser<V> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<V>;

    // The false tells the base not to throw on parse errors.
    explicit BoundedReader(V& root) : Base(root, false) {}

    // These hide the base's functions, which are not virtual; that suffices because sax_parse is a
    // template over the reader's own type. A false result stops the parser, and past the limit the
    // base is not called at all.
    bool start_object(std::size_t size) { return Enter() && Base::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && Base::start_array(size); }
    bool end_object() {
        // Depth counts the containers open now, not those seen: "[[],[]]" never goes beyond 2.
        --depth;
        return Base::end_object();
    }
    bool end_array() {
        --depth;
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& error) {
        Stop(fmt::format(" at byte {}", at), Problem(error.what(), token));
        return false;
    }

    void Stop(std::string at, std::string problem) {
        where = std::move(at);
        why = std::move(problem);
    }

    std::string where;
    std::string why;

private:
    bool Enter() {
        // Counted before the comparison, so the 512th nested container is still accepted and the
        // 513th stops the read.
        if (++depth <= Json::maxDepth) {
            return true;
        }
        // The start calls are given no byte position, so the place stays empty and the warning
        // names only the reason.
        Stop({}, fmt::format("lists and objects nest deeper than {}", Json::maxDepth));
        return false;
    }

    int depth = 0;
};

} // namespace

std::string Json::Write(const Value& value) {
    // An indent of -1 selects compact output. The replace handler matters because the default one
    // throws on invalid UTF-8.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

template <class V>
std::optional<V> Json::Parse(std::string_view text, std::string_view source, std::string_view consequence) {
    V root;
    BoundedReader<V> reader(root);
    try {
        if (V::sax_parse(text, &reader)) {
            return root;
        }
    } catch (const typename V::exception& error) {
        // Takes what the library throws instead of reporting through the reader's hook, so that
        // Parse still ends in a warning and an empty result. A partly built root is dropped.
        reader.Stop({}, Problem(error.what()));
    }
    spdlog::warn("{} is not readable JSON{} ({}); {}", source, reader.where, reader.why, consequence);
    return std::nullopt;
}

// Parse is defined in this source file, so each type that callers use for V needs an instantiation
// here; another type would fail to link.
template std::optional<Json::Value> Json::Parse<Json::Value>(std::string_view, std::string_view,
                                                             std::string_view);
template std::optional<nlohmann::json> Json::Parse<nlohmann::json>(std::string_view, std::string_view,
                                                                   std::string_view);

Json::Value Json::Read(std::string_view text, std::string_view source) {
    if (IsBlank(text)) {
        return Value::object();
    }
    // Only a failed parse gives the empty object. Readable text with another root, such as "[1]",
    // comes back as it is, and Member then finds nothing in it.
    return Parse(text, source, "it reads as an empty object").value_or(Value::object());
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
    // The explicit const Value& is needed: deduced, T would be a plain Value, and the function
    // would return a reference to a temporary.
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
    // For example, 2.9 gives 2, 3000000000 gives 2147483647 with a saturation warning, and a text
    // gives the default with a wrong-kind warning.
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

// The limit comes as text, so one function serves every integer type.
void Json::WarnSaturated(const Value& value, const std::string& limit) {
    spdlog::warn("JSON number {} is beyond the integer range; using {}", Describe(value), limit);
}

std::string Json::Counted(std::string_view kind, std::size_t count, std::string_view noun) {
    // Kind and noun bring their own spaces; only a count of 1 goes without the plural s, so 0
    // gives "a list of 0 elements".
    return fmt::format("{}{}{}{}", kind, count, noun, count == 1 ? "" : "s");
}

std::string Json::Excerpt(std::string_view written) {
    return LogExcerpt(written);
}

} // namespace engine
