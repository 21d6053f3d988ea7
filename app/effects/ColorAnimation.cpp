/*
 * Runs a timed fade on one object. ColorTo and OnlyCanvasGroup find or add the component and hand
 * it the target; Start captures the starting colour, alpha and time, and each Update interpolates
 * from them by Fraction. When the value arrives at its end, DoReset swaps the ends, rewinds or
 * removes the component. The target fields may change in the middle of a pass, and the next Update
 * works with the new ones.
 */
#include "app/effects/ColorAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

using engine::CanvasGroup;
using engine::Color;
using engine::Graphic;

namespace {

// The toolkit's colour equality: equal up to float rounding.
bool SameColor(const Color& x, const Color& y) {
    constexpr float tolerance = 1e-10f;
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    // The tolerance is on the squared distance, so the colours may lie about 0.00001 apart.
    return dr * dr + dg * dg + db * db + da * da < tolerance;
}

// Exact at both ends, so a finished pass shows its end value exactly.
Color LerpColor(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

template <class V> void ReadEntry(const ColorAnimation::Hashtable& parm, const char* key, V& field) {
    const auto entry = parm.find(key);
    if (entry == parm.end()) {
        return;
    }
    if (const V* value = std::get_if<V>(&entry->second)) {
        field = *value;
    } else {
        spdlog::warn("ColorAnimation: the entry \"{}\" holds the wrong kind of value; ignored", key);
    }
}

} // namespace

void ColorAnimation::DescribeFields(engine::FieldList<ColorAnimation>& fields) {
    fields.Field("m_EndColor", &ColorAnimation::m_EndColor)
        .Field("m_Time", &ColorAnimation::m_Time)
        .Field("m_LoopType", &ColorAnimation::m_LoopType)
        .Field("m_isOnlycanvaGroup", &ColorAnimation::m_isOnlycanvaGroup);
}

ColorAnimation* ColorAnimation::Configure(engine::Object* target, float time) {
    // Written as a negation so that NaN is refused too, since any comparison with NaN is false.
    if (target == nullptr || !(time > 0)) {
        return nullptr;
    }
    return target->GetOrAddComponent<ColorAnimation>();
}

void ColorAnimation::ColorTo(engine::Object* target, Color color, float time, LoopType loopType) {
    if (ColorAnimation* animation = Configure(target, time)) {
        animation->SetInfor(color, time, loopType, false);
    }
}

void ColorAnimation::OnlyCanvasGroup(engine::Object* target, float alpha, float time, LoopType loopType) {
    if (ColorAnimation* animation = Configure(target, time)) {
        // Only the alpha of this colour is used in canvas group mode; the white is filler.
        animation->SetInfor(Color{1, 1, 1, alpha}, time, loopType, true);
    }
}

void ColorAnimation::DestroyColorAnimation(engine::Object* target, bool isCover) {
    ColorAnimation* animation = target != nullptr ? target->GetComponent<ColorAnimation>() : nullptr;
    if (animation == nullptr) {
        return;
    }
    if (isCover) {
        // The colour comes back first, while the component still holds it.
        animation->Cover();
    }
    animation->Remove();
}

void ColorAnimation::SetInfor(Color color, float time, LoopType loopType, bool isOnlyCanvasGroup) {
    m_EndColor = color;
    m_Time = time;
    m_LoopType = loopType;
    m_isOnlycanvaGroup = isOnlyCanvasGroup;
}

void ColorAnimation::SetInfor(const Hashtable& parm) {
    ReadEntry(parm, "color", m_EndColor);
    ReadEntry(parm, "time", m_Time);
}

void ColorAnimation::Cover() {
    // Before Start has run m_Image is empty and nothing is written. A canvas group keeps the alpha
    // it has reached.
    if (Graphic* graphic = m_Image.Get()) {
        graphic->color = m_ImageColor;
    }
}

void ColorAnimation::OnEnable() {
    // An interrupted one-way fade is dropped; the object keeps the value it had when hidden.
    if (temp && m_LoopType == LoopType::None) {
        Remove();
    }
}

void ColorAnimation::Start() {
    temp = engine::Ref<ColorAnimation>(this);
    CanvasGroup* group = Owner().GetComponent<CanvasGroup>();
    m_CanVansGroup = engine::Ref<CanvasGroup>(group);
    if (m_isOnlycanvaGroup && group == nullptr) {
        Remove();
        return;
    }
    Graphic* graphic = Owner().GetComponent<engine::Image>();
    if (graphic == nullptr) {
        graphic = Owner().GetComponent<engine::Text>();
    }
    m_Image = engine::Ref<Graphic>(graphic);
    if (group == nullptr && graphic == nullptr) {
        Remove();
        return;
    }
    if (graphic != nullptr) {
        // Two copies, because PingPong swaps m_StartColor with the target while m_ImageColor must
        // keep the original for Cover.
        m_StartColor = m_ImageColor = graphic->color;
    }
    if (group != nullptr) {
        m_StartAlpha = group->alpha;
    }
    m_StartTime = engine::Time::Now();
}

void ColorAnimation::Update() {
    CanvasGroup* group = m_CanVansGroup.Get();
    Graphic* graphic = m_Image.Get();
    // The references are asked anew each frame; once the one this mode needs is gone, the fade
    // removes itself.
    if (m_isOnlycanvaGroup && group != nullptr) {
        UpdateAlpha(*group);
    } else if (!m_isOnlycanvaGroup && graphic != nullptr) {
        UpdateColor(*graphic);
    } else {
        Remove();
    }
}

float ColorAnimation::Fraction() const {
    // Subtracted in double; only the small difference is narrowed to float.
    const auto elapsed = static_cast<float>(engine::Time::Now() - m_StartTime);
    // A time that is zero, negative or NaN counts as finished, which also keeps the division below
    // from a zero divisor. Past the end the result is exactly 1, which the end tests build on.
    if (!(m_Time > 0) || elapsed >= m_Time) {
        return 1;
    }
    return std::clamp(elapsed / m_Time, 0.0f, 1.0f);
}

void ColorAnimation::UpdateAlpha(CanvasGroup& group) {
    group.alpha = std::lerp(m_StartAlpha, m_EndColor.a, Fraction());
    // The exact comparison works because std::lerp returns its end value exactly at 1. A start
    // equal to the target ends the pass on its first frame.
    if (group.alpha == m_EndColor.a) {
        DoReset();
    }
}

void ColorAnimation::UpdateColor(Graphic& graphic) {
    graphic.color = LerpColor(m_StartColor, m_EndColor, Fraction());
    // In this mode a canvas group on the object follows the graphic's alpha, and m_StartAlpha
    // plays no part.
    if (CanvasGroup* group = m_CanVansGroup.Get()) {
        group->alpha = graphic.color.a;
    }
    if (SameColor(graphic.color, m_EndColor)) {
        DoReset();
    }
}

void ColorAnimation::DoReset() {
    if (m_LoopType == LoopType::None) {
        Remove();
        return;
    }
    // Configure keeps such times out, but m_Time is a public field and SetInfor stores what it is
    // given.
    if (!(m_Time > 0)) {
        // A pass of no length would turn every frame; it ends at its end value instead.
        spdlog::warn("ColorAnimation on {}: a loop of {} seconds a pass cannot run; it stops", Owner().Name(),
                     m_Time);
        Remove();
        return;
    }
    // The ends trade places: a fade from alpha 1 to 0 next runs from 0 to 1. On a return pass
    // m_EndColor therefore holds the old start, not the requested target.
    if (m_LoopType == LoopType::PingPong) {
        if (m_isOnlycanvaGroup) {
            std::swap(m_StartAlpha, m_EndColor.a);
        } else {
            std::swap(m_StartColor, m_EndColor);
        }
    } else if (m_isOnlycanvaGroup) {
        if (CanvasGroup* group = m_CanVansGroup.Get()) {
            // Reset jumps straight back to the start value, and the next pass covers the same way
            // again.
            group->alpha = m_StartAlpha;
        }
    } else if (Graphic* graphic = m_Image.Get()) {
        graphic->color = m_StartColor;
    }
    // Counted from now, not from when the pass was due to end, so a late frame stretches the loop
    // slightly instead of cutting the next pass short.
    m_StartTime = engine::Time::Now();
}

void ColorAnimation::Remove() {
    // The callers here do nothing with the component after this call; keep it so, as its life is
    // then in the scene's hands.
    GetScene().Destroy(this);
}
