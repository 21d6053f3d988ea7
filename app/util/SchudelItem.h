#pragma once

#include "engine/callback/Callback.h"

#include <cstdint>

// One keyed scheduler request: a one-shot after `time` seconds, or a loop of `loopCount` calls
// every `time` seconds with a callback when the calls are done.
struct SchudelItem final {
    engine::Callback<> action;
    double time = 0;
    bool isLoop = false;
    std::int32_t loopCount = 0;
    bool isStop = false;
    std::int32_t aleryLoopCount = 0;
    engine::Callback<> loopFinishCallback;
};
