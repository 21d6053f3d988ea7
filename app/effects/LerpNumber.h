#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
} // namespace engine

// Reports a number moving from a start to an end value to its callbacks every frame, once
// (then it removes itself) or looping. One per object: a second request retargets the running
// count and keeps its clock.
class LerpNumber final : public engine::Component {
public:
    // Numbered differently from ColorAnimation::LoopType.
    enum class LoopType { None = 0, PingPong = 1, Reset = 2 };

    static LerpNumber* Lerp(engine::Object* obj, int start, int end, float time,
                            engine::Callback<int> callback, LoopType type);
    // A callback taking an int set earlier stays.
    static LerpNumber* Lerp(engine::Object* obj, float start, float end, float time,
                            engine::Callback<float> callback, LoopType type);
    // Null for a missing object.
    static LerpNumber* AddConpment(engine::Object* obj, float start, float end, float time,
                                   engine::Callback<float> floatCallback, LoopType type);

    // The int callback gets the value rounded to the nearest integer (halves to even), held to
    // the int range.
    void ExecuteCallback(float value) const;
    void DoReset();

protected:
    void Start() override;
    void Update() override;

private:
    static int RoundToInt(float value);
    void Remove();

    float m_Start = 0;
    float m_End = 0;
    float m_UseTime = 0;
    // Scaled time at the start of the pass; kept in double like the clock, so long runs stay exact.
    double m_StartTime = 0;
    LoopType m_Type = LoopType::None;
    float m_TempValue = 0;
    engine::Callback<int> intCallback;
    engine::Callback<float> floatCallback;
};
