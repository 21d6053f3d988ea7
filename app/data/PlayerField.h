#pragma once

#include "app/data/PlayerModel.h"

#include <utility>

template <class Member> struct PlayerMemberType;
template <class T> struct PlayerMemberType<T PlayerModel::*> { using Type = T; };

// A prescribed name that was a static field: it holds nothing itself and reads and writes the
// member of the running game's player. It converts to the value and takes assignments; `*name`
// is the member itself (for template arguments) and `name->` reaches the member's own members.
template <auto Member> class PlayerField final {
public:
    using Value = typename PlayerMemberType<decltype(Member)>::Type;

    Value& operator*() const { return PlayerModel::Current().*Member; }
    Value* operator->() const { return &**this; }
    operator Value&() const { return **this; }

    const PlayerField& operator=(const Value& value) const {
        **this = value;
        return *this;
    }
    const PlayerField& operator=(Value&& value) const {
        **this = std::move(value);
        return *this;
    }
    template <class V> const PlayerField& operator+=(V&& value) const {
        **this += std::forward<V>(value);
        return *this;
    }
    template <class V> const PlayerField& operator-=(V&& value) const {
        **this -= std::forward<V>(value);
        return *this;
    }
    Value& operator++() const { return ++**this; }
    Value operator++(int) const { return (**this)++; }
};
