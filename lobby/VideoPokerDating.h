#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"

// The lobby page. For now it holds only its start actions, which start-up runs once the
// loading bar has finished; the catalogue and the level map add their starters to them.
class VideoPokerDating final : public engine::Component {
public:
    static inline bool isFirstStart = true;
    engine::Event<> onFishLoading;

    void LoadingFinish();
};
