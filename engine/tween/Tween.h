#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class CanvasGroup;
class Entity;
class Graphic;
class Object;

// Starts tweens on the running engine's tween system. Each tween is bound to its target and
// dies with it; the start value is read from the target when the tween starts (after its
// delay). The ease is linear unless set. A null target, or no tween system, gives an empty
// handle and a log line.
class Tween final {
public:
    Tween() = delete;

    // World position.
    static TweenHandle Move(Object* target, Vector2 to, float duration);
    static TweenHandle LocalMove(Object* target, Vector2 to, float duration);
    // The rectangle's anchored position; the target must be a UI object.
    static TweenHandle AnchorMove(Object* target, Vector2 to, float duration);
    static TweenHandle Scale(Object* target, Vector2 to, float duration);
    static TweenHandle Scale(Object* target, float to, float duration);
    // Local rotation in degrees (counter-clockwise); 360 turns a full circle.
    static TweenHandle Rotate(Object* target, float toDegrees, float duration);
    // The alpha of a graphic's colour, or of a canvas group.
    static TweenHandle Fade(Graphic* target, float toAlpha, float duration);
    static TweenHandle Fade(CanvasGroup* target, float toAlpha, float duration);
    // All four channels of a graphic's colour.
    static TweenHandle ColorTo(Graphic* target, Color to, float duration);
    // Wobbles around the value at the start, `vibrato` swings over the duration, dying away,
    // and ends exactly where it began.
    static TweenHandle ShakeRotation(Object* target, float duration, float strengthDegrees = 15,
                                     int vibrato = 10);
    static TweenHandle ShakePosition(Object* target, float duration, Vector2 strength, int vibrato = 10);
    // A number from `from` to `to` handed to `setter`, for count-ups; bound to `owner`.
    static TweenHandle Value(const Entity* owner, float from, float to, float duration,
                             std::function<void(float)> setter);

    // Ends every tween of `target` (see TweenSystem::Kill); returns how many.
    static int Kill(const Entity* target, bool complete = false);
};

} // namespace engine
