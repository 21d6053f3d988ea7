#pragma once

#include "app/data/PrefsKey.h"

// One preference held in memory by the player model: read from the store when the model is made,
// and written through to it, so the frame's commit carries every change. After a write it holds
// what the store holds, so a value the store refuses is not kept either.
template <PrefsKind K> class StoredValue final {
public:
    using Key = PrefsKey<K>;
    using Value = typename Key::Value;

    explicit StoredValue(const Key& key) : key(&key), value(key.Get()) {}

    const Value& Get() const { return value; }
    void Set(typename Key::Input input) {
        key->Set(input);
        value = key->Get();
    }
    const Key& StoreKey() const { return *key; }

private:
    const Key* key;
    Value value;
};
