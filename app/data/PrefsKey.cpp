/*
 * Maps typed preference keys onto the integers, floats and texts the store holds. Read and Write
 * each choose one branch at compile time from K, so the two branches of a kind must agree on the
 * stored form. Moments and JSON objects are read through two helpers that log an unusable value
 * and fall back to a substitute. Nothing is cached here: each call goes to engine::Prefs.
 */
#include "app/data/PrefsKey.h"

#include "app/data/TickText.h"
#include "engine/json/Json.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

namespace {

// Empty text counts as absent silently, unparsable text with a warning. Under NowOnFirstRead
// either one is overwritten with the current moment, so later reads measure from it.
std::optional<std::int64_t> ReadTicks(std::string_view keyName, PrefsTickDefault defaultValue) {
    const std::string text = engine::Prefs::GetString(keyName);
    auto ticks = TickText::Parse(text);
    if (!ticks && !text.empty()) {
        spdlog::warn("Preference {} holds {}, which is not a moment; it counts as absent", keyName,
                     engine::LogQuote(text));
    }
    if (!ticks && defaultValue == PrefsTickDefault::NowOnFirstRead) {
        ticks = TickText::Now();
        engine::Prefs::SetString(keyName, TickText::Format(*ticks));
    }
    return ticks;
}

engine::Json::Value ReadJsonObject(std::string_view keyName, std::string_view defaultText) {
    engine::Json::Value value = engine::Json::Read(engine::Prefs::GetString(keyName, defaultText),
                                                   "Preference " + std::string(keyName));
    // Valid JSON of another type, such as [1,2], becomes {} for the caller; the stored text stays
    // unchanged.
    if (!value.is_object()) {
        spdlog::warn("Preference {} holds JSON {} where an object belongs; it reads as an empty object",
                     keyName, value.type_name());
        return engine::Json::Value::object();
    }
    return value;
}

} // namespace

template <PrefsKind K> bool PrefsKey<K>::Exists() const {
    return engine::Prefs::HasKey(name);
}

template <PrefsKind K> void PrefsKey<K>::Delete() const {
    engine::Prefs::DeleteKey(name);
}

template <PrefsKind K> auto PrefsKey<K>::Read(std::string_view keyName, Default defaultValue) -> Value {
    if constexpr (K == PrefsKind::Int) {
        return engine::Prefs::GetInt(keyName, defaultValue);
    } else if constexpr (K == PrefsKind::Float) {
        return engine::Prefs::GetFloat(keyName, defaultValue);
    } else if constexpr (K == PrefsKind::Text) {
        return engine::Prefs::GetString(keyName, defaultValue);
    } else if constexpr (K == PrefsKind::Flag) {
        // A missing key with default true yields 1 and reads as on; a stored 2 is off whatever the
        // default.
        return engine::Prefs::GetInt(keyName, defaultValue ? 1 : 0) == 1;
    } else if constexpr (K == PrefsKind::TickText) {
        return ReadTicks(keyName, defaultValue);
    } else {
        return ReadJsonObject(keyName, defaultValue);
    }
}

template <PrefsKind K> void PrefsKey<K>::Write(std::string_view keyName, Input value) {
    if constexpr (K == PrefsKind::Int) {
        engine::Prefs::SetInt(keyName, value);
    } else if constexpr (K == PrefsKind::Float) {
        engine::Prefs::SetFloat(keyName, value);
    } else if constexpr (K == PrefsKind::Text) {
        engine::Prefs::SetString(keyName, value);
    } else if constexpr (K == PrefsKind::Flag) {
        engine::Prefs::SetInt(keyName, value ? 1 : 0);
    } else if constexpr (K == PrefsKind::TickText) {
        engine::Prefs::SetString(keyName, TickText::Format(value));
    } else {
        engine::Prefs::SetString(keyName, engine::Json::Write(value));
    }
}

// The member bodies are defined only here, so a new kind needs its own instantiation to link, and
// its own branches above, or it falls into the JSON ones.
template class PrefsKey<PrefsKind::Int>;
template class PrefsKey<PrefsKind::Float>;
template class PrefsKey<PrefsKind::Text>;
template class PrefsKey<PrefsKind::Flag>;
template class PrefsKey<PrefsKind::TickText>;
template class PrefsKey<PrefsKind::JsonText>;
