#pragma once

#include "engine/core/Entity.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

// What makes two callbacks "the same" for the scheduler and for unsubscription: a bound method
// is its target and method; a stateless function is its address; a closure is the one
// instance it was made as (copies share it, two closures never do).
struct CallbackIdentity {
    enum class Kind { None, Method, Function, Closure };
    Kind kind = Kind::None;
    HandleId target;
    std::size_t type = 0;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::uint64_t closure = 0;

    bool operator==(const CallbackIdentity&) const = default;

    static std::uint64_t NextClosureId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
};

// A stored function that names its owner and has an identity (see CallbackIdentity). When the
// owner is destroyed the function must not be called any more; an owner of null means "lives
// for the whole run". Derived is the concrete type the factories return.
template <class Derived, class R, class... Args> class OwnedFunction {
public:
    using Function = std::function<R(Args...)>;

    template <class T> static Derived Bind(T* target, R (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Entity, T>, "bound targets must be objects or components");
        Derived c;
        c.SetOwner(target);
        c.identity.kind = CallbackIdentity::Kind::Method;
        c.identity.target = target->Handle();
        c.identity.type = typeid(T).hash_code();
        static_assert(sizeof(method) <= sizeof(c.identity.bytes));
        std::memcpy(c.identity.bytes.data(), &method, sizeof(method));
        c.function = [target, method](Args... args) {
            return (target->*method)(std::forward<Args>(args)...);
        };
        return c;
    }

    static Derived Stateless(const Entity* owner, R (*fn)(Args...)) {
        Derived c;
        c.SetOwner(owner);
        c.identity.kind = CallbackIdentity::Kind::Function;
        c.identity.type = typeid(fn).hash_code();
        static_assert(sizeof(fn) <= sizeof(c.identity.bytes));
        std::memcpy(c.identity.bytes.data(), &fn, sizeof(fn));
        c.function = fn;
        return c;
    }

    template <class F> static Derived Closure(const Entity* owner, F&& f) {
        Derived c;
        c.SetOwner(owner);
        c.identity.kind = CallbackIdentity::Kind::Closure;
        c.identity.closure = CallbackIdentity::NextClosureId();
        c.function = std::forward<F>(f);
        return c;
    }

    bool IsEmpty() const { return !function; }
    bool IsOwnerAlive() const { return !hasOwner || Entity::Lookup(owner) != nullptr; }
    HandleId Owner() const { return owner; }
    const CallbackIdentity& Identity() const { return identity; }

    bool operator==(const OwnedFunction& other) const { return identity == other.identity && !IsEmpty(); }

protected:
    OwnedFunction() = default;

    // Calls the function as it is; only while it is set and its owner lives.
    R Call(Args... args) const { return function(std::forward<Args>(args)...); }

private:
    void SetOwner(const Entity* o) {
        hasOwner = o != nullptr;
        owner = o != nullptr ? o->Handle() : HandleId{};
    }

    Function function;
    CallbackIdentity identity;
    HandleId owner;
    bool hasOwner = false;
};

// A stored callback. When its owner is destroyed the call is dropped, so nothing calls into a
// closed screen.
template <class... Args> class Callback final : public OwnedFunction<Callback<Args...>, void, Args...> {
public:
    Callback() = default;

    // Calls it when it is set and its owner lives; tells whether it was called.
    bool Invoke(Args... args) const {
        if (this->IsEmpty() || !this->IsOwnerAlive()) {
            return false;
        }
        this->Call(std::forward<Args>(args)...);
        return true;
    }
};

// The null-safe call used throughout the game: an empty callback, or one whose owner is gone,
// is skipped quietly.
template <class... Args, class... Passed>
bool SafeInvoke(const Callback<Args...>& callback, Passed&&... args) {
    return callback.Invoke(std::forward<Passed>(args)...);
}

} // namespace engine
