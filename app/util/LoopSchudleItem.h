#pragma once

#include "app/util/LoopCondition.h"
#include "engine/callback/Callback.h"

// One condition loop of the scheduler: the condition runs every `time` seconds until it
// returns false, then `finshCallback` runs once.
struct LoopSchudleItem final {
    LoopCondition action;
    double time = 0;
    bool isStop = false;
    engine::Callback<> finshCallback;
};
