/*
 * Maps handles to live entities through one table of slots shared by the whole program. The
 * constructor takes a slot and the destructor gives it back, and each release changes the slot's
 * generation, so a lookup with an older handle finds nothing.
 */
#include "engine/core/Entity.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a zero handle is always null.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;

    HandleId Add(Entity* entity) {
        std::uint32_t index = 0;
        if (freeSlots.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(Slot{});
        } else {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[index].entity = entity;
        return {index, slots[index].generation};
    }

    // With slot 3 at generation 1, removal raises it to 2, so a kept {3, 1} no longer matches even
    // after Add hands slot 3 out again.
    void Remove(HandleId id) {
        Slot& slot = slots[id.index];
        slot.entity = nullptr;
        ++slot.generation;
        if (slot.generation == 0) {
            slot.generation = 1; // generation 0 means null; skip it on wrap-around
        }
        freeSlots.push_back(id.index);
    }

    Entity* Find(HandleId id) const {
        if (id.index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }
};

// Built on first use, so an entity constructed during static initialisation still finds a table.
HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

Entity::Entity() : handle(Table().Add(this)) {}

Entity::~Entity() {
    Table().Remove(handle);
}

Entity* Entity::Lookup(HandleId id) {
    if (id.IsNull()) {
        return nullptr;
    }
    Entity* entity = Table().Find(id);
    return entity != nullptr && !entity->destroyPending ? entity : nullptr;
}

Entity* Entity::LookupIncludingPending(HandleId id) {
    return id.IsNull() ? nullptr : Table().Find(id);
}

} // namespace engine
