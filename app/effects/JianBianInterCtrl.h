#pragma once

#include "app/util/Vector3.h"
#include "engine/callback/Callback.h"

namespace engine {
class Object;
} // namespace engine

// The fade and the scale that popups open and close with. Each call gets its own scheduled
// callback after the given time, whether or not the fade or scale has visibly finished; the
// call is dropped when the callback's owner is gone.
class JianBianInterCtrl final {
public:
    JianBianInterCtrl() = delete;

    // Fades the object's canvas group (added when missing) from startAlpha to endAlpha.
    static void JianBianByAlpha(engine::Object* obj, float startAlpha, float endAlpha, float useTime,
                                const engine::Callback<>& callback);
    // Scales the object linearly from startScale to endScale (z is ignored in 2D).
    static void JianBianByScale(engine::Object* obj, Vector3 startScale, Vector3 endScale, float useTime,
                                const engine::Callback<>& callback);

private:
    static bool HasTarget(const engine::Object* obj, const char* what);
    static void ScheduleCallback(float useTime, const engine::Callback<>& callback);
};
