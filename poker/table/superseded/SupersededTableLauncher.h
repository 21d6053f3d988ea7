#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}

// Opens the live video poker table in a developer scene with the earlier bar and paytable display
// over it: puts a room in play the lobby's way, opens the table, lays the overlay on the table's
// screen and fills the display from the paytable in play. Nothing else in the game leads there.
class SupersededTableLauncher final : public engine::Component {
public:
    int level = 1;
    std::string overlay = "Prefabs/VideoPoker/Superseded/SupersededTable";

    // Puts the room of a level in play the lobby's way; false when it has no paytable. The game
    // connects it; unconnected, no room opens.
    static inline std::function<bool(int level)> chooseRoom;

    static void DescribeFields(engine::FieldList<SupersededTableLauncher>& fields);

    // False, logged, when the room has no paytable or the table or its overlay cannot open.
    bool OpenTable();

protected:
    void Start() override;

private:
    void LayOverlay(engine::Object& table);
    void FillDisplay();
    void OnTableStartSpin(int n);
    void OnTableEndSpin(int n);
};
