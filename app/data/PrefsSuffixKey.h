#pragma once

#include "app/data/PrefsKey.h"

#include <string>
#include <string_view>

// A family of keys made of a variable prefix and a fixed suffix: a game family's member name
// ("VideoPokers", "SpecialBingo", "VideoBingo") or a paytable's title ("JACKS OR BETTER"), then
// the suffix. Every key of the family has the same kind and default.
template <PrefsKind K> class PrefsSuffixKey final {
public:
    using Default = typename PrefsKey<K>::Default;
    using Value = typename PrefsKey<K>::Value;
    using Input = typename PrefsKey<K>::Input;

    constexpr PrefsSuffixKey(std::string_view suffix, Default defaultValue)
        : suffix(suffix), defaultValue(defaultValue) {}

    std::string Name(std::string_view prefix) const {
        std::string keyName(prefix);
        keyName += suffix;
        return keyName;
    }
    Value Get(std::string_view prefix) const { return PrefsKey<K>::Read(Name(prefix), defaultValue); }
    void Set(std::string_view prefix, Input value) const { PrefsKey<K>::Write(Name(prefix), value); }

    std::string_view suffix;
    Default defaultValue;
};
