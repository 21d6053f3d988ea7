#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateContext.h"

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using JsonValue = nlohmann::ordered_json;

// Reads one template field value into a component member. Specialise it for a new field
// type; the value's JSON shape is documented with each reader below.
template <class V, class Enable = void> struct FieldReader;

template <class R>
concept LoadableResource = requires {
    { R::resourceKind } -> std::convertible_to<ResourceKind>;
};

// Numbers, flags and enumerations (as their integer value).
template <class V> struct FieldReader<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
    static void Read(const JsonValue& value, V& out, TemplateContext& context) {
        if constexpr (std::is_same_v<V, bool>) {
            if (value.is_boolean()) {
                out = value.get<bool>();
                return;
            }
        } else if constexpr (std::is_enum_v<V>) {
            if (value.is_number_integer()) {
                out = static_cast<V>(value.get<std::underlying_type_t<V>>());
                return;
            }
        } else if (value.is_number()) {
            out = value.get<V>();
            return;
        }
        context.Error("expected a number or flag, got " + value.dump());
    }
};

template <> struct FieldReader<std::string> {
    static void Read(const JsonValue& value, std::string& out, TemplateContext& context) {
        if (value.is_string()) {
            out = value.get<std::string>();
        } else {
            context.Error("expected a text, got " + value.dump());
        }
    }
};

// [x, y]
template <> struct FieldReader<Vector2> {
    static void Read(const JsonValue& value, Vector2& out, TemplateContext& context) {
        if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
            out = {value[0].get<float>(), value[1].get<float>()};
        } else {
            context.Error("expected [x, y], got " + value.dump());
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
        } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
            out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                   value.size() == 4 ? value[3].get<float>() : 1.0f};
            return;
        }
        context.Error("expected a colour, got " + value.dump());
    }
};

// {"ref": "Child/Path"} relative to the template root; resolved once every object exists.
template <> struct FieldReader<Ref<Object>> {
    static void Read(const JsonValue& value, Ref<Object>& out, TemplateContext& context) {
        if (value.is_null()) {
            out.Reset();
            return;
        }
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            context.Error("expected {\"ref\": path}, got " + value.dump());
            return;
        }
        const std::string path = value["ref"].get<std::string>();
        context.deferred.push_back([&out, path, &context] {
            Object* target = context.ResolveObject(path);
            if (target == nullptr) {
                context.Error("reference to missing object " + path);
            }
            out = Ref<Object>(target);
        });
    }
};

// {"ref": "Child/Path"}: the first component of type C on that object.
template <class C> struct FieldReader<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(const JsonValue& value, Ref<C>& out, TemplateContext& context) {
        if (value.is_null()) {
            out.Reset();
            return;
        }
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            context.Error("expected {\"ref\": path}, got " + value.dump());
            return;
        }
        const std::string path = value["ref"].get<std::string>();
        context.deferred.push_back([&out, path, &context] {
            Object* target = context.ResolveObject(path);
            C* component = target != nullptr ? target->GetComponent<C>() : nullptr;
            if (component == nullptr) {
                context.Error("reference to missing component at " + path);
            }
            out = Ref<C>(component);
        });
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
            context.Error("expected a resource path, got " + value.dump());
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
            context.Error("expected a list, got " + value.dump());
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
