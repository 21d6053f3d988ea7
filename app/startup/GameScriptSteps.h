#pragma once

namespace engine {
class ScriptExtensions;
}

// The game's own script steps, for tests; the program adds them only when it plays a script:
//   fix-deal CARD...  the next deal of the poker screen in play starts with these cards, in the
//                     order given: a rank (A, 2 to 10, J, Q, K) and a suit (C, D, H, S), or Joker
//   fix-calls N...    the bingo round on screen calls these numbers (1 to 75) next, in order;
//                     a video round takes them until it has planned its calls
void AddGameScriptSteps(engine::ScriptExtensions& steps);
