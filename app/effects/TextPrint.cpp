#include "app/effects/TextPrint.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

void TextPrint::TextLerp(engine::Object* obj, std::string text, float time, engine::Callback<> callback) {
    if (obj == nullptr || obj->GetComponent<engine::Text>() == nullptr) {
        return;
    }
    obj->GetOrAddComponent<TextPrint>()->SetInfo(std::move(text), time, std::move(callback));
}

void TextPrint::SetInfo(std::string text, float time, engine::Callback<> callback) {
    m_String = std::move(text);
    m_UseTime = time;
    m_Callback = std::move(callback);
}

void TextPrint::Start() {
    m_Text = engine::Ref<engine::Text>(Owner().GetComponent<engine::Text>());
    const std::size_t length = engine::Utf8::Length(m_String);
    m_CharCount = static_cast<int>(std::min<std::size_t>(length, std::numeric_limits<int>::max()));
}

void TextPrint::Update() {
    m_StartTime += static_cast<float>(engine::Time::Delta());
    if (engine::Text* text = m_Text.Get()) {
        text->text = std::string(engine::Utf8::Prefix(m_String, RevealedLength()));
    }
    if (m_UseTime <= m_StartTime) {
        // Removed before the call, so a reveal started from the callback gets a fresh component.
        GetScene().Destroy(this);
        const engine::Callback<> callback = std::move(m_Callback);
        callback.Invoke();
    }
}

std::size_t TextPrint::RevealedLength() const {
    // A finished (or zero-length) reveal shows everything without dividing by its duration.
    float fraction = 1;
    if (m_StartTime < m_UseTime) {
        fraction = std::min(m_StartTime / m_UseTime, 1.0f);
    }
    const auto revealed = static_cast<std::size_t>(std::floor(static_cast<double>(m_CharCount) * fraction));
    // A restart with a shorter text keeps the first count; never reveal past the current text.
    return std::min(revealed, engine::Utf8::Length(m_String));
}
