/*
 * Builds the tweens that game code asks for and hands them to the current TweenSystem. Each public
 * function supplies a reader and a writer for one property; Towards adds a blend to an end value,
 * Shake adds a fading swing, and both go through Start. Start gives the system a function that
 * captures the start value and returns the applier, which then writes the property for each
 * progress it is given. Value skips the reader and passes numbers to a callback instead.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Progress is not clamped, so an eased value below 0 or above 1 carries the result past the ends,
// as the back curves need. The overloads for vectors and colours let Towards use one name for
// every value type.
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return Vector2::Lerp(from, to, t);
}
Color Lerp(const Color& from, const Color& to, float t) {
    return Color::Lerp(from, to, t);
}

// A swing that dies away: `swings` full periods over the progress, zero at both ends.
float Wave(float progress, int swings) {
    // The sine is zero at the start and the factor `1 - progress` is zero at the end. With one
    // swing, progress 0.25 gives 0.75 and progress 0.75 gives -0.25.
    return std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(swings) * progress) * (1 - progress);
}

// `kind` serves only to name the tween in the warning.
bool HasTarget(const void* target, const char* kind) {
    if (target == nullptr) {
        spdlog::warn("A {} tween was asked for without a target; ignored", kind);
        return false;
    }
    return true;
}

// Starts a tween that reads the target's value with `get` when it starts and writes the eased
// value between that and `to` with `set`; `mix` blends start and end at a progress.
template <class T, class V, class Get, class Set, class Mix>
TweenHandle Start(T* target, const char* kind, float duration, Get get, Set set, Mix mix) {
    // A missing target is logged, while a missing system just gives an empty handle without a
    // message.
    TweenSystem* system = HasTarget(target, kind) ? TweenSystem::Current() : nullptr;
    if (system == nullptr) {
        return {};
    }
    // The lambdas hold this reference instead of the raw pointer, so that the applier can find out
    // whether the target still exists.
    const Ref<T> ref(target);
    return system->Start(*target, duration, [ref, get, set, mix]() -> TweenState::Applier {
        // Read when the system calls this function, not when the tween is requested, so changes
        // made to the target in between count. The target has to be alive at this point, as the
        // reference is used without a check.
        const V from = get(*ref);
        return [ref, from, set, mix](float progress) {
            // Looked up again for each write; once the target is gone the applier does nothing.
            if (T* live = ref.Get()) {
                set(*live, mix(from, progress));
            }
        };
    });
}

template <class T, class V, class Get, class Set>
TweenHandle Towards(T* target, const char* kind, V to, float duration, Get get, Set set) {
    // The types are spelled out because V appears in none of Start's parameters and cannot be
    // deduced.
    return Start<T, V>(target, kind, duration, get, set,
                       [to](const V& from, float progress) { return Lerp(from, to, progress); });
}

template <class V, class Get, class Set>
TweenHandle Shake(Object* target, const char* kind, V strength, int vibrato, float duration, Get get,
                  Set set) {
    // Zero swings would make the sine zero throughout, and nothing would move; a count below 1
    // therefore becomes one swing.
    const int swings = std::max(vibrato, 1);
    return Start<Object, V>(target, kind, duration, get, set,
                            [strength, swings](const V& from, float progress) {
                                // The swing is added to the captured start value, so the target
                                // ends where it began. From 10 with strength 4 and one swing,
                                // progress 0.25 gives 10 + 4 * 0.75 = 13.
                                return from + strength * Wave(progress, swings);
                            });
}

} // namespace

TweenHandle Tween::Move(Object* target, Vector2 to, float duration) {
    return Towards(
        target, "move", to, duration, [](const Object& o) { return o.WorldPosition(); },
        [](Object& o, Vector2 v) { o.SetWorldPosition(v); });
}

TweenHandle Tween::LocalMove(Object* target, Vector2 to, float duration) {
    return Towards(
        target, "local move", to, duration, [](const Object& o) { return o.LocalPosition(); },
        [](Object& o, Vector2 v) { o.SetLocalPosition(v); });
}

TweenHandle Tween::AnchorMove(Object* target, Vector2 to, float duration) {
    // The reader below uses Rect() without a check, so an object without one is turned away here.
    // A null target passes through, and Start logs it.
    if (target != nullptr && !target->IsRect()) {
        spdlog::warn("An anchored move was asked for on {}, which is not a UI object; ignored",
                     target->Path());
        return {};
    }
    return Towards(
        target, "anchored move", to, duration, [](const Object& o) { return o.Rect()->anchoredPosition; },
        [](Object& o, Vector2 v) {
            // Checked on every write, so the tween skips an object that gives no rect by then.
            if (RectTransform* rect = o.Rect()) {
                rect->anchoredPosition = v;
            }
        });
}

TweenHandle Tween::Scale(Object* target, Vector2 to, float duration) {
    return Towards(
        target, "scale", to, duration, [](const Object& o) { return o.LocalScale(); },
        [](Object& o, Vector2 v) { o.SetLocalScale(v); });
}

TweenHandle Tween::Scale(Object* target, float to, float duration) {
    return Scale(target, Vector2{to, to}, duration);
}

// The angle is blended as a plain number, with no search for the shorter way round: from 350 to 10
// it turns back through 180.
TweenHandle Tween::Rotate(Object* target, float toDegrees, float duration) {
    return Towards(
        target, "rotate", toDegrees, duration, [](const Object& o) { return o.LocalRotation(); },
        [](Object& o, float degrees) { o.SetLocalRotation(degrees); });
}

TweenHandle Tween::Fade(Graphic* target, float toAlpha, float duration) {
    // Touches alpha alone, so the other channels can be changed while the fade runs.
    return Towards(
        target, "fade", toAlpha, duration, [](const Graphic& g) { return g.color.a; },
        [](Graphic& g, float alpha) { g.color.a = alpha; });
}

TweenHandle Tween::Fade(CanvasGroup* target, float toAlpha, float duration) {
    return Towards(
        target, "fade", toAlpha, duration, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float alpha) { g.alpha = alpha; });
}

TweenHandle Tween::ColorTo(Graphic* target, Color to, float duration) {
    // Writes all of the colour, alpha included, so it competes with a Fade running on the same
    // graphic.
    return Towards(
        target, "colour", to, duration, [](const Graphic& g) { return g.color; },
        [](Graphic& g, const Color& c) { g.color = c; });
}

// Swings to both sides of the rotation held at the start, by less than `strengthDegrees` as the
// swing fades, and comes back to it.
TweenHandle Tween::ShakeRotation(Object* target, float duration, float strengthDegrees, int vibrato) {
    return Shake(
        target, "rotation shake", strengthDegrees, vibrato, duration,
        [](const Object& o) { return o.LocalRotation(); },
        [](Object& o, float degrees) { o.SetLocalRotation(degrees); });
}

TweenHandle Tween::ShakePosition(Object* target, float duration, Vector2 strength, int vibrato) {
    return Shake(
        target, "position shake", strength, vibrato, duration,
        [](const Object& o) { return o.LocalPosition(); },
        [](Object& o, Vector2 v) { o.SetLocalPosition(v); });
}

// The owner is neither read nor written; it takes the place that the target has in the other
// tweens and so ties the tween to its lifetime.
TweenHandle Tween::Value(const Entity* owner, float from, float to, float duration,
                         std::function<void(float)> setter) {
    TweenSystem* system = HasTarget(owner, "value") ? TweenSystem::Current() : nullptr;
    // An empty setter is refused here, since calling it later would throw.
    if (system == nullptr || !setter) {
        return {};
    }
    // The system only calls the writer while the owner lives.
    return system->Start(*owner, duration, [from, to, setter = std::move(setter)]() -> TweenState::Applier {
        // The applier gets its own copy of the setter, so it does not depend on the function that
        // created it.
        return [from, to, setter](float progress) { setter(Lerp(from, to, progress)); };
    });
}

int Tween::Kill(const Entity* target, bool complete) {
    // Nothing to stop counts as 0 and, unlike starting a tween without a target, is not logged.
    if (target == nullptr) {
        return 0;
    }
    TweenSystem* system = Engine::CurrentSystem<TweenSystem>();
    return system != nullptr ? system->Kill(*target, complete) : 0;
}

} // namespace engine
