#pragma once

#include "app/format/ForMatNumber.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
} // namespace engine

// Counts a number up (or down) in an object's text through a formatter, then calls back with
// the text and removes itself. One per object: a second request retargets the running count and
// keeps its clock. Without a text, a usable formatter or a duration it stays idle.
class TextNumberLerp final : public engine::Component {
public:
    using Callback = engine::Callback<engine::Text&>;

    static void TextLerp(engine::Object* obj, double start, double end, float time, ForMatNumber format,
                         Callback callback);

    void SetInfo(double start, double end, float time, ForMatNumber format, Callback callback);

protected:
    void Start() override;
    void Update() override;

private:
    void Finish(engine::Text& text);

    ForMatNumber m_Format;
    Callback m_Callback;
    // Doubles, so a count-up of money ends on its exact cents.
    double m_StartNumber = 0;
    double m_EndNumber = 0;
    float m_UseTime = 0;
    // Scaled time when it first ran; kept in double like the clock, so long runs stay exact.
    double m_StartTime = 0;
    engine::Ref<engine::Text> m_Text;
};
