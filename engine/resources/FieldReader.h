#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateContext.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Reads one template field value into a component member. Specialise it for a new field
// type; the value's JSON shape is documented with each reader below. A value of the wrong
// shape is reported through the context and leaves the member as it was. The readers that
// look into the JSON value live in FieldReader.cpp, so that component headers, which name
// their fields here, do not pull in the JSON library.
template <class V, class Enable = void> struct FieldReader;

template <class R>
concept LoadableResource = requires {
    { R::resourceKind } -> std::convertible_to<ResourceKind>;
};

// The elements of a list of numbers as T, converted as Json converts them; none for anything
// else. Defined for int and float.
template <class T> std::optional<std::vector<T>> ReadNumberList(const JsonValue& value);

// The steps of the readers below that look into the value. Each reports a value of the wrong
// shape through the context and gives none for it.
struct FieldValue final {
    FieldValue() = delete;

    static bool IsNull(const JsonValue& value);
    // A number or flag as N, converted as Json converts it. Defined for every arithmetic type
    // but the character types.
    template <class N> static std::optional<N> ReadNumber(const JsonValue& value, TemplateContext& context);
    // The path of {"ref": path}.
    static std::optional<std::string> ReadRefPath(const JsonValue& value, TemplateContext& context);
    static std::optional<std::string> ReadResourcePath(const JsonValue& value, TemplateContext& context);
    // The number of elements of a list.
    static std::optional<std::size_t> ReadListSize(const JsonValue& value, TemplateContext& context);
    // Element `index` of a list that ReadListSize accepted.
    static const JsonValue& Element(const JsonValue& list, std::size_t index);
};

// Numbers, flags and enumerations (as their integer value), converted as Json converts them.
template <class V> struct FieldReader<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
    static void Read(const JsonValue& value, V& out, TemplateContext& context) {
        if constexpr (std::is_enum_v<V>) {
            if (const auto read = FieldValue::ReadNumber<std::underlying_type_t<V>>(value, context)) {
                out = static_cast<V>(*read);
            }
        } else if (const auto read = FieldValue::ReadNumber<V>(value, context)) {
            out = *read;
        }
    }
};

template <> struct FieldReader<std::string> {
    static void Read(const JsonValue& value, std::string& out, TemplateContext& context);
};

// [x, y]
template <> struct FieldReader<Vector2> {
    static void Read(const JsonValue& value, Vector2& out, TemplateContext& context);
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
template <> struct FieldReader<Color> {
    static void Read(const JsonValue& value, Color& out, TemplateContext& context);
};

// {"ref": "Child/Path"} relative to the template root, resolved once every object exists: the
// object itself, or for a component type the first component of that type on it.
template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_same_v<T, Object> || std::is_base_of_v<Component, T>>> {
    static void Read(const JsonValue& value, Ref<T>& out, TemplateContext& context) {
        if (FieldValue::IsNull(value)) {
            out.Reset();
            return;
        }
        auto path = FieldValue::ReadRefPath(value, context);
        if (!path) {
            return;
        }
        context.deferred.push_back([&out, path = std::move(*path), &context] {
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
        if (FieldValue::IsNull(value)) {
            out.reset();
            return;
        }
        const auto path = FieldValue::ReadResourcePath(value, context);
        if (!path) {
            return;
        }
        out = context.resources->Load<R>(*path);
        if (!out) {
            context.Error("missing resource " + *path);
        }
    }
};

// [element, ...]
template <class V> struct FieldReader<std::vector<V>> {
    static void Read(const JsonValue& value, std::vector<V>& out, TemplateContext& context) {
        const auto size = FieldValue::ReadListSize(value, context);
        if (!size) {
            return;
        }
        out.clear();
        out.resize(*size);
        for (std::size_t i = 0; i < *size; ++i) {
            FieldReader<V>::Read(FieldValue::Element(value, i), out[i], context);
        }
    }
};

} // namespace engine
