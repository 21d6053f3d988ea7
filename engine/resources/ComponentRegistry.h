#pragma once

#include "engine/core/Component.h"
#include "engine/resources/FieldReader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fields of a component type that templates may set, by name.
template <class T> class FieldList final {
public:
    using Setter = std::function<void(T&, const JsonValue&, TemplateContext&)>;

    template <class V> FieldList& Field(std::string name, V T::*member) {
        setters.emplace(std::move(name),
                        [member](T& target, const JsonValue& value, TemplateContext& context) {
                            FieldReader<V>::Read(value, target.*member, context);
                        });
        return *this;
    }
    // Takes over the fields of a base component type.
    template <class Base> FieldList& Inherit() {
        FieldList<Base> base;
        Base::DescribeFields(base);
        for (auto& entry : base.setters) {
            auto setter = entry.second;
            setters.emplace(entry.first,
                            [setter](T& target, const JsonValue& value, TemplateContext& context) {
                                setter(static_cast<Base&>(target), value, context);
                            });
        }
        return *this;
    }
    // A field with a custom reader, for values that need more than a member assignment.
    FieldList& Custom(std::string name, Setter setter) {
        setters.emplace(std::move(name), std::move(setter));
        return *this;
    }

    std::map<std::string, Setter, std::less<>> setters;
};

template <class T>
concept DescribesFields = requires(FieldList<T>& fields) {
    T::DescribeFields(fields);
};

// Component types by name, registered once at start-up, so templates can create them.
class ComponentRegistry final {
public:
    using Setter = std::function<void(Component&, const JsonValue&, TemplateContext&)>;
    struct TypeInfo {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::map<std::string, Setter, std::less<>> fields;
    };

    static ComponentRegistry& Global();

    // T is made by its default constructor; its fields come from T::DescribeFields, if any.
    template <class T> void Register(std::string name) {
        TypeInfo info{name, [] { return std::make_unique<T>(); }, {}};
        if constexpr (DescribesFields<T>) {
            FieldList<T> list;
            T::DescribeFields(list);
            for (auto& entry : list.setters) {
                auto setter = entry.second;
                info.fields.emplace(entry.first,
                                    [setter](Component& c, const JsonValue& v, TemplateContext& ctx) {
                                        setter(static_cast<T&>(c), v, ctx);
                                    });
            }
        }
        types.insert_or_assign(std::move(name), std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, TypeInfo, std::less<>> types;
};

} // namespace engine
