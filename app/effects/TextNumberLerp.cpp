/*
 * Writes a moving number into a text through a formatter. TextLerp attaches or reuses the
 * component and SetInfo stores the request; Start then finds the text and stamps the clock, and
 * Update rewrites the text until Finish ends the run.
 */
#include "app/effects/TextNumberLerp.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

void TextNumberLerp::TextLerp(engine::Object* obj, double start, double end, float time, ForMatNumber format,
                              Callback callback) {
    if (obj == nullptr) {
        return;
    }
    obj->GetOrAddComponent<TextNumberLerp>()->SetInfo(start, end, time, std::move(format),
                                                      std::move(callback));
}

void TextNumberLerp::SetInfo(double start, double end, float time, ForMatNumber format, Callback callback) {
    m_StartNumber = start;
    m_EndNumber = end;
    m_UseTime = time;
    m_Format = std::move(format);
    m_Callback = std::move(callback);
}

void TextNumberLerp::Start() {
    m_Text = engine::Ref<engine::Text>(Owner().GetComponent<engine::Text>());
    m_StartTime = engine::Time::Now();
}

void TextNumberLerp::Update() {
    engine::Text* text = m_Text.Get();
    // Checked every frame, so a formatter whose owner dies stops the updates; the zero check also
    // guards the division below.
    if (text == nullptr || !m_Format.IsUsable() || m_UseTime == 0) {
        return;
    }
    const auto elapsed = static_cast<float>(engine::Time::Now() - m_StartTime);
    const float fraction = std::clamp(elapsed / m_UseTime, 0.0f, 1.0f);
    // Without a result the old text stays. From 0 to 50, 0.5 s of 2 s formats 12.5.
    if (auto shown = m_Format(std::lerp(m_StartNumber, m_EndNumber, static_cast<double>(fraction)))) {
        text->text = std::move(*shown);
    }
    // The clamp holds the fraction at 1, so the end value has been formatted before the finish.
    if (elapsed > m_UseTime) {
        Finish(*text);
    }
}

void TextNumberLerp::Finish(engine::Text& text) {
    // Removed before the call, so a count started from the callback gets a fresh component.
    GetScene().Destroy(this);
    // Held in a local, so the running callback does not depend on the member.
    const Callback callback = std::move(m_Callback);
    callback.Invoke(text);
}
