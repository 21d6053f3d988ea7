#pragma once

#include "engine/callback/Callback.h"

#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

// The condition of a repeating scheduler loop: a function returning whether to go on. Like the
// engine's callbacks it names its owner (a destroyed owner ends the loop) and has an identity,
// so that a bound method or a reused stateless function is one loop key.
class LoopCondition final {
public:
    LoopCondition() = default;

    template <class T> static LoopCondition Bind(T* target, bool (T::*method)()) {
        static_assert(std::is_base_of_v<engine::Entity, T>, "bound targets must be objects or components");
        LoopCondition c;
        c.SetOwner(target);
        c.identity.kind = engine::CallbackIdentity::Kind::Method;
        c.identity.target = target->Handle();
        c.identity.type = typeid(T).hash_code();
        static_assert(sizeof(method) <= sizeof(c.identity.bytes));
        std::memcpy(c.identity.bytes.data(), &method, sizeof(method));
        c.function = [target, method] { return (target->*method)(); };
        return c;
    }

    static LoopCondition Stateless(const engine::Entity* owner, bool (*fn)()) {
        LoopCondition c;
        c.SetOwner(owner);
        c.identity.kind = engine::CallbackIdentity::Kind::Function;
        c.identity.type = typeid(fn).hash_code();
        static_assert(sizeof(fn) <= sizeof(c.identity.bytes));
        std::memcpy(c.identity.bytes.data(), &fn, sizeof(fn));
        c.function = fn;
        return c;
    }

    template <class F> static LoopCondition Closure(const engine::Entity* owner, F&& f) {
        LoopCondition c;
        c.SetOwner(owner);
        c.identity.kind = engine::CallbackIdentity::Kind::Closure;
        c.identity.closure = engine::CallbackIdentity::NextClosureId();
        c.function = std::forward<F>(f);
        return c;
    }

    bool IsEmpty() const { return !function; }
    bool IsOwnerAlive() const { return !hasOwner || engine::Entity::Lookup(owner) != nullptr; }
    engine::HandleId Owner() const { return owner; }
    const engine::CallbackIdentity& Identity() const { return identity; }

    // The condition's answer; only to be asked while the owner lives.
    bool Evaluate() const { return function(); }

    bool operator==(const LoopCondition& other) const { return identity == other.identity && !IsEmpty(); }

private:
    void SetOwner(const engine::Entity* o) {
        hasOwner = o != nullptr;
        owner = o != nullptr ? o->Handle() : engine::HandleId{};
    }

    std::function<bool()> function;
    engine::CallbackIdentity identity;
    engine::HandleId owner;
    bool hasOwner = false;
};
