#pragma once

namespace engine {
class Object;
}

// What the table's steps point at, on the live table; none while no table is open.
struct TableTargets final {
    TableTargets() = delete;

    static engine::Object* DealButton();
    // Card `position` (0 to 4) of the main hand.
    static engine::Object* MainCard(int position);
};
