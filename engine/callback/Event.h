#pragma once

#include "engine/callback/Callback.h"

#include <algorithm>
#include <vector>

namespace engine {

// A multicast event: listeners are called in the order they subscribed. Subscribing twice
// adds twice; unsubscribing removes the most recent equal listener. Listeners whose owner is
// gone are dropped. Changes made while raising take effect from the next raise.
template <class... Args> class Event {
public:
    using Listener = Callback<Args...>;

    void Subscribe(Listener listener) {
        if (!listener.IsEmpty()) {
            listeners.push_back(std::move(listener));
        }
    }

    void Unsubscribe(const Listener& listener) {
        const auto it = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (it != listeners.rend()) {
            listeners.erase(std::next(it).base());
        }
    }

    void Raise(Args... args) {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) {
            listener.Invoke(args...);
        }
        std::erase_if(listeners, [](const Listener& l) { return !l.IsOwnerAlive(); });
    }

    void Clear() { listeners.clear(); }
    std::size_t Count() const { return listeners.size(); }
    bool IsEmpty() const { return listeners.empty(); }

private:
    std::vector<Listener> listeners;
};

} // namespace engine
