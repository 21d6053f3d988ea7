/*
 * Drives a number from a start to an end value over time and reports it to an int and a float
 * callback. Both Lerp overloads go through AddConpment, which stores the request in the object's
 * component. Start stamps the clock, Update derives the value from the time since that stamp, and
 * DoReset ends or restarts the run once a pass is over.
 */
#include "app/effects/LerpNumber.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

LerpNumber* LerpNumber::Lerp(engine::Object* obj, int start, int end, float time,
                             engine::Callback<int> callback, LoopType type) {
    // The empty float callback overwrites one left by an earlier request on this object.
    LerpNumber* lerp = AddConpment(obj, static_cast<float>(start), static_cast<float>(end), time,
                                   engine::Callback<float>{}, type);
    if (lerp != nullptr) {
        lerp->intCallback = std::move(callback);
    }
    return lerp;
}

LerpNumber* LerpNumber::Lerp(engine::Object* obj, float start, float end, float time,
                             engine::Callback<float> callback, LoopType type) {
    return AddConpment(obj, start, end, time, std::move(callback), type);
}

LerpNumber* LerpNumber::AddConpment(engine::Object* obj, float start, float end, float time,
                                    engine::Callback<float> floatCallback, LoopType type) {
    if (obj == nullptr) {
        return nullptr;
    }
    auto* lerp = obj->GetOrAddComponent<LerpNumber>();
    lerp->m_Start = start;
    lerp->m_End = end;
    lerp->m_UseTime = time;
    lerp->floatCallback = std::move(floatCallback);
    lerp->m_Type = type;
    return lerp;
}

void LerpNumber::ExecuteCallback(float value) const {
    intCallback.Invoke(RoundToInt(value));
    floatCallback.Invoke(value);
}

int LerpNumber::RoundToInt(float value) {
    // NaN would pass through the clamp below, and casting it to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Rounds in the current mode, which is to nearest with halves to even.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Clamped while still a double, since casting an out-of-range value is undefined; 3e9 becomes
    // 2147483647.
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void LerpNumber::Start() {
    m_StartTime = engine::Time::Now();
}

void LerpNumber::Update() {
    const auto elapsed = static_cast<float>(engine::Time::Now() - m_StartTime);
    const bool passDone = elapsed >= m_UseTime;
    // A zero duration counts as done at once, so it never reaches the division. At 0.5 s of 2 s
    // the fraction is 0.25, which puts a run from 100 to 200 at 125.
    const float fraction = passDone ? 1.0f : std::clamp(elapsed / m_UseTime, 0.0f, 1.0f);
    m_TempValue = std::lerp(m_Start, m_End, fraction);
    ExecuteCallback(m_TempValue);
    if (passDone) {
        DoReset();
    }
}

void LerpNumber::DoReset() {
    if (m_Type != LoopType::None && !(m_UseTime > 0)) {
        // A pass of no length would turn every frame; it stops at its end value instead.
        spdlog::warn("LerpNumber on {}: a loop of {} seconds a pass cannot run; it stops", Owner().Name(),
                     m_UseTime);
        Remove();
        return;
    }
    switch (m_Type) {
    case LoopType::None:
        Remove();
        // Update has already reported the end at fraction 1, so a one-shot run delivers it twice.
        // This call still uses members after Remove, so Destroy must not free the component at
        // once.
        ExecuteCallback(m_End);
        return;
    case LoopType::PingPong:
        m_TempValue = m_End;
        std::swap(m_Start, m_End);
        break;
    case LoopType::Reset:
        break;
    }
    // The next pass counts from this frame; any overshoot of the finished one is dropped.
    m_StartTime = engine::Time::Now();
}

void LerpNumber::Remove() {
    GetScene().Destroy(this);
}
