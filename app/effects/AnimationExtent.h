#pragma once

namespace engine {
class Animation;
}

// Plays a screen's default clip forwards from its start or backwards from its end; a screen
// opens with one and closes with the other. Nothing happens without a player or a clip.
struct AnimationExtent final {
    static void OrderPlay(engine::Animation* animation);
    static void ReserverPlay(engine::Animation* animation);
};
