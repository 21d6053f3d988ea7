#include "app/effects/JianBianInterCtrl.h"

#include "app/effects/ColorAnimation.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <spdlog/spdlog.h>

void JianBianInterCtrl::JianBianByAlpha(engine::Object* obj, float startAlpha, float endAlpha, float useTime,
                                        const engine::Callback<>& callback) {
    if (!HasTarget(obj, "fade")) {
        return;
    }
    auto* group = obj->GetOrAddComponent<engine::CanvasGroup>();
    group->alpha = startAlpha;
    if (useTime > 0) {
        ColorAnimation::OnlyCanvasGroup(obj, endAlpha, useTime, ColorAnimation::LoopType::None);
    } else {
        // The fade would ignore a zero duration and leave the start alpha; end where asked instead.
        group->alpha = endAlpha;
    }
    ScheduleCallback(useTime, callback);
}

void JianBianInterCtrl::JianBianByScale(engine::Object* obj, Vector3 startScale, Vector3 endScale,
                                        float useTime, const engine::Callback<>& callback) {
    if (!HasTarget(obj, "scale")) {
        return;
    }
    obj->SetLocalScale({startScale.x, startScale.y});
    engine::Tween::Scale(obj, engine::Vector2{endScale.x, endScale.y}, useTime);
    ScheduleCallback(useTime, callback);
}

bool JianBianInterCtrl::HasTarget(const engine::Object* obj, const char* what) {
    if (obj == nullptr) {
        spdlog::warn("JianBianInterCtrl: a {} was asked for without an object; nothing runs", what);
        return false;
    }
    return true;
}

void JianBianInterCtrl::ScheduleCallback(float useTime, const engine::Callback<>& callback) {
    if (callback.IsEmpty()) {
        return;
    }
    // A fresh closure per call, so two requests never share a scheduler key; it carries the
    // callback's owner so that the scheduler drops it with that owner.
    const engine::Entity* owner = engine::Entity::Lookup(callback.Owner());
    SchudleManger::instance().Schudle(engine::Callback<>::Closure(owner, [callback] { callback.Invoke(); }),
                                      useTime);
}
