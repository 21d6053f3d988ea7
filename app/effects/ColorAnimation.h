#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {
class CanvasGroup;
class Graphic;
class Object;
} // namespace engine

// Fades the colour of an object's image (else its text) towards a target colour, or only the
// alpha of its canvas group, once or looping. One per object: a second request retargets the
// running fade and keeps its start value and clock. A one-way fade removes itself at its end.
class ColorAnimation final : public engine::Component {
public:
    enum class LoopType { PingPong = 0, Reset = 1, None = 2 };
    // The loose parameters of SetInfor: "color" (a colour) and "time" (seconds).
    using Hashtable = std::map<std::string, std::variant<engine::Color, float>, std::less<>>;

    engine::Color m_EndColor = engine::Color::White();
    float m_Time = 0;
    LoopType m_LoopType = LoopType::PingPong;
    bool m_isOnlycanvaGroup = false;

    static void DescribeFields(engine::FieldList<ColorAnimation>& fields);

    // Ignored for a missing target or a duration that is not positive.
    static void ColorTo(engine::Object* target, engine::Color color, float time, LoopType loopType);
    static void OnlyCanvasGroup(engine::Object* target, float alpha, float time, LoopType loopType);
    // Removes the fade of `target`, if any; with `isCover` the graphic first gets back the
    // colour it had when the fade began.
    static void DestroyColorAnimation(engine::Object* target, bool isCover);

    void SetInfor(engine::Color color, float time, LoopType loopType, bool isOnlyCanvasGroup);
    // Entries that are missing, or hold the wrong kind of value, leave their field as it is.
    void SetInfor(const Hashtable& parm);
    void Cover();
    // The end of a pass: run back, run again, or finish.
    void DoReset();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static ColorAnimation* Configure(engine::Object* target, float time);
    float Fraction() const;
    void UpdateAlpha(engine::CanvasGroup& group);
    void UpdateColor(engine::Graphic& graphic);
    void Remove();

    engine::Ref<engine::Graphic> m_Image;
    engine::Color m_StartColor = engine::Color::White();
    // Scaled time at the start of the pass; kept in double like the clock, so long runs stay exact.
    double m_StartTime = 0;
    engine::Color m_ImageColor = engine::Color::White();
    engine::Ref<engine::CanvasGroup> m_CanVansGroup;
    float m_StartAlpha = 1;
    engine::Ref<ColorAnimation> temp;
};
