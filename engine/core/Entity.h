#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Identity of a live object or component: a slot index plus the slot's generation, so a handle
// to something destroyed never resolves to whatever later reuses its slot.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const HandleId&) const = default;
};

// Base of everything a handle can point at (objects and components). Registers itself in the
// handle table on construction and leaves it on destruction.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    HandleId Handle() const { return handle; }
    // Once destruction is requested the entity counts as absent, though its memory lives
    // until the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

    // Resolves a handle; null when the target is gone or its destruction is pending.
    static Entity* Lookup(HandleId id);
    // Resolves a handle whose destruction may be pending; only the scene needs this.
    static Entity* LookupIncludingPending(HandleId id);

protected:
    Entity();
    void MarkDestroyPending() { destroyPending = true; }

private:
    HandleId handle;
    bool destroyPending = false;
};

} // namespace engine

template <> struct std::hash<engine::HandleId> {
    std::size_t operator()(const engine::HandleId& id) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t{id.generation} << 32) | id.index);
    }
};
