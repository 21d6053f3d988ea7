#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
class Text;
} // namespace engine

// Types a string into an object's text character by character over a given time, then calls
// back and removes itself. One per object: a second request replaces the text, the time and the
// callback while the elapsed time runs on.
class TextPrint final : public engine::Component {
public:
    // Does nothing for an object without a text.
    static void TextLerp(engine::Object* obj, std::string text, float time, engine::Callback<> callback);

    void SetInfo(std::string text, float time, engine::Callback<> callback);

protected:
    void Start() override;
    void Update() override;

private:
    std::size_t RevealedLength() const;

    engine::Callback<> m_Callback;
    float m_UseTime = 0;
    // The seconds typed so far, despite the name.
    float m_StartTime = 0;
    std::string m_String;
    engine::Ref<engine::Text> m_Text;
    // Characters (code points) of the text when the typing began.
    int m_CharCount = 0;
};
