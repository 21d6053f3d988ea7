#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>

// Opens one of the older poker screens in a developer scene: sets the game family and the level in
// play and opens the screen by its template; nothing else in the game leads there.
class LegacyScreenLauncher final : public engine::Component {
public:
    // "SingleHand", "MultiHand" or "MultiStrike".
    std::string screen = "SingleHand";
    int family = 2;
    int level = 1;

    static void DescribeFields(engine::FieldList<LegacyScreenLauncher>& fields);

    // False, logged, when the level has no rules: such a screen could not pay a round.
    static bool OpenScreen(const std::string& screen, int family, int level);

protected:
    void Start() override;
};
