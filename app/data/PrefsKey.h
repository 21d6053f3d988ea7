#pragma once

#include "app/data/PrefsKind.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value types of each kind: what a key's default is, what a read gives, what a write takes.
template <PrefsKind K> struct PrefsValueTypes;
template <> struct PrefsValueTypes<PrefsKind::Int> {
    using Default = std::int32_t;
    using Value = std::int32_t;
    using Input = std::int32_t;
};
template <> struct PrefsValueTypes<PrefsKind::Float> {
    using Default = float;
    using Value = float;
    using Input = float;
};
template <> struct PrefsValueTypes<PrefsKind::Text> {
    using Default = std::string_view;
    using Value = std::string;
    using Input = std::string_view;
};
template <> struct PrefsValueTypes<PrefsKind::Flag> {
    using Default = bool;
    using Value = bool;
    using Input = bool;
};
template <> struct PrefsValueTypes<PrefsKind::TickText> {
    using Default = PrefsTickDefault;
    using Value = std::optional<std::int64_t>;
    using Input = std::int64_t;
};
template <> struct PrefsValueTypes<PrefsKind::JsonText> {
    using Default = std::string_view; // the stored text a missing key stands for
    using Value = engine::JsonValue;
    using Input = const engine::JsonValue&;
};

// One key of the preference store: its exact name, its kind and the value a read of a missing key
// gives. Reads and writes go to the current store at once; a read never writes, except a tick key
// whose default is NowOnFirstRead.
template <PrefsKind K> class PrefsKey final {
public:
    using Default = typename PrefsValueTypes<K>::Default;
    using Value = typename PrefsValueTypes<K>::Value;
    using Input = typename PrefsValueTypes<K>::Input;

    constexpr PrefsKey(std::string_view name, Default defaultValue)
        : name(name), defaultValue(defaultValue) {}

    Value Get() const { return Read(name, defaultValue); }
    void Set(Input value) const { Write(name, value); }
    bool Exists() const;
    void Delete() const;

    // The same rules for a key whose name is made at run time.
    static Value Read(std::string_view keyName, Default defaultValue);
    static void Write(std::string_view keyName, Input value);

    std::string_view name;
    Default defaultValue;
};

extern template class PrefsKey<PrefsKind::Int>;
extern template class PrefsKey<PrefsKind::Float>;
extern template class PrefsKey<PrefsKind::Text>;
extern template class PrefsKey<PrefsKind::Flag>;
extern template class PrefsKey<PrefsKind::TickText>;
extern template class PrefsKey<PrefsKind::JsonText>;
