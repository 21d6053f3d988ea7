#pragma once

#include "engine/callback/Callback.h"

// The condition of a repeating scheduler loop: a function returning whether to go on. Like the
// engine's callbacks it names its owner (a destroyed owner ends the loop) and has an identity,
// so that a bound method or a reused stateless function is one loop key.
class LoopCondition final : public engine::OwnedFunction<LoopCondition, bool> {
public:
    LoopCondition() = default;

    // The condition's answer; only to be asked while the owner lives.
    bool Evaluate() const { return Call(); }
};
