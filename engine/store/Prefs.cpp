/*
 * Passes game code's preference calls on to one installed store. A single pointer, null until
 * SetCurrent assigns it, is the only state here. Every call looks it up afresh through Current, so
 * a store installed or removed between two calls takes effect at the next one.
 */
#include "engine/store/Prefs.h"

#include "engine/store/PreferenceStore.h"

namespace engine {

namespace {

// Returns a reference so that SetCurrent can assign through it while Current only reads. The
// pointer does not own the store: whoever installs one has to set null before destroying it, or
// the next call would use a dead object.
PreferenceStore*& CurrentStore() {
    static PreferenceStore* store = nullptr;
    return store;
}

} // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current() != nullptr ? Current()->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current() != nullptr ? Current()->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a new string, so the result stays valid after the caller's view
    // is gone.
    return Current() != nullptr ? Current()->GetString(key, defaultValue) : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    if (Current() != nullptr) {
        Current()->SetInt(key, value);
    }
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (Current() != nullptr) {
        Current()->SetFloat(key, value);
    }
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (Current() != nullptr) {
        Current()->SetString(key, value);
    }
}

bool Prefs::HasKey(std::string_view key) {
    return Current() != nullptr && Current()->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (Current() != nullptr) {
        Current()->DeleteKey(key);
    }
}

void Prefs::DeleteAll() {
    if (Current() != nullptr) {
        Current()->DeleteAll();
    }
}

void Prefs::Save() {
    if (Current() != nullptr) {
        Current()->Save();
    }
}

bool Prefs::IsCommitted(std::string_view key) {
    return Current() != nullptr && Current()->IsCommitted(key);
}

PreferenceStore* Prefs::Current() {
    return CurrentStore();
}

void Prefs::SetCurrent(PreferenceStore* store) {
    CurrentStore() = store;
}

} // namespace engine
