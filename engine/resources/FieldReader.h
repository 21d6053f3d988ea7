#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateContext.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using JsonValue = Json::Value;

// Reads one template field value into a component member. Specialise it for a new field
// type; the value's JSON shape is documented with each reader below. A value of the wrong
// shape is reported through the context and leaves the member as it was.
template <class V, class Enable = void> struct FieldReader;

template <class R>
concept LoadableResource = requires {
    { R::resourceKind } -> std::convertible_to<ResourceKind>;
};

// The elements of a list of numbers as T, converted as Json converts them; none for anything else.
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

// Numbers, flags and enumerations (as their integer value), converted as Json converts them.
template <class V> struct FieldReader<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
    static void Read(const JsonValue& value, V& out, TemplateContext& context) {
        if (const auto read = Json::TryAs<V>(value)) {
            out = *read;
        } else {
            context.Error("expected a number or flag, got " + Json::Describe(value));
        }
    }
};

template <> struct FieldReader<std::string> {
    static void Read(const JsonValue& value, std::string& out, TemplateContext& context) {
        if (auto read = Json::TryAs<std::string>(value)) {
            out = std::move(*read);
        } else {
            context.Error("expected a text, got " + Json::Describe(value));
        }
    }
};

// [x, y]
template <> struct FieldReader<Vector2> {
    static void Read(const JsonValue& value, Vector2& out, TemplateContext& context) {
        if (const auto xy = ReadNumberList<float>(value); xy && xy->size() == 2) {
            out = {(*xy)[0], (*xy)[1]};
        } else {
            context.Error("expected [x, y], got " + Json::Describe(value));
        }
    }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
template <> struct FieldReader<Color> {
    static void Read(const JsonValue& value, Color& out, TemplateContext& context) {
        if (value.is_string()) {
            if (const auto parsed = Color::FromHtml(value.get<std::string>())) {
                out = *parsed;
                return;
            }
        } else if (const auto rgba = ReadNumberList<float>(value);
                   rgba && (rgba->size() == 3 || rgba->size() == 4)) {
            out = {(*rgba)[0], (*rgba)[1], (*rgba)[2], rgba->size() == 4 ? (*rgba)[3] : 1.0f};
            return;
        }
        context.Error("expected a colour, got " + Json::Describe(value));
    }
};

// {"ref": "Child/Path"} relative to the template root, resolved once every object exists: the
// object itself, or for a component type the first component of that type on it.
template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_same_v<T, Object> || std::is_base_of_v<Component, T>>> {
    static void Read(const JsonValue& value, Ref<T>& out, TemplateContext& context) {
        if (value.is_null()) {
            out.Reset();
            return;
        }
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            context.Error("expected {\"ref\": path}, got " + Json::Describe(value));
            return;
        }
        const std::string path = value["ref"].get<std::string>();
        context.deferred.push_back([&out, path, &context] {
            T* target = Resolve(context.ResolveObject(path));
            if (target == nullptr) {
                context.Error(std::string(missing) + path);
            }
            out = Ref<T>(target);
        });
    }

private:
    static constexpr bool isObject = std::is_same_v<T, Object>;
    static constexpr const char* missing =
        isObject ? "reference to missing object " : "reference to missing component at ";

    static T* Resolve(Object* object) {
        if constexpr (isObject) {
            return object;
        } else {
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        }
    }
};

// "Resource/Path": a template, sprite, sound or text resource; null for none.
template <LoadableResource R> struct FieldReader<std::shared_ptr<const R>> {
    static void Read(const JsonValue& value, std::shared_ptr<const R>& out, TemplateContext& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_string()) {
            context.Error("expected a resource path, got " + Json::Describe(value));
            return;
        }
        out = context.resources->Load<R>(value.get<std::string>());
        if (!out) {
            context.Error("missing resource " + value.get<std::string>());
        }
    }
};

// [element, ...]
template <class V> struct FieldReader<std::vector<V>> {
    static void Read(const JsonValue& value, std::vector<V>& out, TemplateContext& context) {
        if (!value.is_array()) {
            context.Error("expected a list, got " + Json::Describe(value));
            return;
        }
        out.clear();
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldReader<V>::Read(value[i], out[i], context);
        }
    }
};

} // namespace engine
