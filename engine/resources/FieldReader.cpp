/*
 * Turns JSON values into numbers, texts, vectors, colours and paths for component fields. Each
 * reader converts the whole value first and writes the member only on success; otherwise it
 * reports through the context. The templates in the header call the FieldValue steps defined here,
 * and the explicit instantiations supply the number types those templates can ask for.
 */
#include "engine/resources/FieldReader.h"

#include "engine/json/Json.h"

namespace engine {

// All or nothing: one element that does not convert discards the list, so a caller never gets a
// shortened one. An empty array gives an empty list, not none. Nothing is reported here, which
// lets the vector and colour readers word a single error for the whole value.
template <class T> std::optional<std::vector<T>> ReadNumberList(const JsonValue& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<T> numbers;
    for (const JsonValue& element : value) {
        const auto number = Json::TryAs<T>(element);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// The body is visible only in this file, so using another element type elsewhere compiles but
// fails to link until it is added here.
template std::optional<std::vector<int>> ReadNumberList<int>(const JsonValue&);
template std::optional<std::vector<float>> ReadNumberList<float>(const JsonValue&);

bool FieldValue::IsNull(const JsonValue& value) {
    return value.is_null();
}

// The error is reported here, so the calling reader only has to skip its assignment when it gets
// none.
template <class N> std::optional<N> FieldValue::ReadNumber(const JsonValue& value, TemplateContext& context) {
    auto read = Json::TryAs<N>(value);
    if (!read) {
        context.Error("expected a number or flag, got " + Json::Describe(value));
    }
    return read;
}

// Enumerations are read as their underlying type, so the narrow integer types are needed here as
// well as the plain ones.
template std::optional<bool> FieldValue::ReadNumber<bool>(const JsonValue&, TemplateContext&);
template std::optional<signed char> FieldValue::ReadNumber<signed char>(const JsonValue&, TemplateContext&);
template std::optional<unsigned char> FieldValue::ReadNumber<unsigned char>(const JsonValue&,
                                                                            TemplateContext&);
template std::optional<short> FieldValue::ReadNumber<short>(const JsonValue&, TemplateContext&);
template std::optional<unsigned short> FieldValue::ReadNumber<unsigned short>(const JsonValue&,
                                                                              TemplateContext&);
template std::optional<int> FieldValue::ReadNumber<int>(const JsonValue&, TemplateContext&);
template std::optional<unsigned> FieldValue::ReadNumber<unsigned>(const JsonValue&, TemplateContext&);
template std::optional<long> FieldValue::ReadNumber<long>(const JsonValue&, TemplateContext&);
template std::optional<unsigned long> FieldValue::ReadNumber<unsigned long>(const JsonValue&,
                                                                            TemplateContext&);
template std::optional<long long> FieldValue::ReadNumber<long long>(const JsonValue&, TemplateContext&);
template std::optional<unsigned long long> FieldValue::ReadNumber<unsigned long long>(const JsonValue&,
                                                                                      TemplateContext&);
template std::optional<float> FieldValue::ReadNumber<float>(const JsonValue&, TemplateContext&);
template std::optional<double> FieldValue::ReadNumber<double>(const JsonValue&, TemplateContext&);
template std::optional<long double> FieldValue::ReadNumber<long double>(const JsonValue&, TemplateContext&);

std::optional<std::string> FieldValue::ReadRefPath(const JsonValue& value, TemplateContext& context) {
    // The order of the tests matters: the key may be looked up only in an object, and indexed only
    // once it is known to be there.
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        context.Error("expected {\"ref\": path}, got " + Json::Describe(value));
        return std::nullopt;
    }
    return value["ref"].get<std::string>();
}

std::optional<std::string> FieldValue::ReadResourcePath(const JsonValue& value, TemplateContext& context) {
    if (!value.is_string()) {
        context.Error("expected a resource path, got " + Json::Describe(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::size_t> FieldValue::ReadListSize(const JsonValue& value, TemplateContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list, got " + Json::Describe(value));
        return std::nullopt;
    }
    return value.size();
}

// The index is not checked here; the list reader keeps it below the size that ReadListSize gave.
// The result refers into the list and must not outlive it.
const JsonValue& FieldValue::Element(const JsonValue& list, std::size_t index) {
    return list[index];
}

void FieldReader<std::string>::Read(const JsonValue& value, std::string& out, TemplateContext& context) {
    if (auto read = Json::TryAs<std::string>(value)) {
        out = std::move(*read);
    } else {
        context.Error("expected a text, got " + Json::Describe(value));
    }
}

void FieldReader<Vector2>::Read(const JsonValue& value, Vector2& out, TemplateContext& context) {
    // Exactly two numbers are needed: [1, 2, 3] is refused rather than cut short.
    if (const auto xy = ReadNumberList<float>(value); xy && xy->size() == 2) {
        out = {(*xy)[0], (*xy)[1]};
    } else {
        context.Error("expected [x, y], got " + Json::Describe(value));
    }
}

void FieldReader<Color>::Read(const JsonValue& value, Color& out, TemplateContext& context) {
    if (value.is_string()) {
        // A text that does not parse as a colour falls out of this branch without returning and
        // reaches the shared error at the end.
        if (const auto parsed = Color::FromHtml(value.get<std::string>())) {
            out = *parsed;
            return;
        }
    } else if (const auto rgba = ReadNumberList<float>(value);
               rgba && (rgba->size() == 3 || rgba->size() == 4)) {
        // Alpha may be left out: [1, 0, 0] becomes (1, 0, 0, 1), while a fourth number replaces
        // that 1.
        out = {(*rgba)[0], (*rgba)[1], (*rgba)[2], rgba->size() == 4 ? (*rgba)[3] : 1.0f};
        return;
    }
    context.Error("expected a colour, got " + Json::Describe(value));
}

} // namespace engine
