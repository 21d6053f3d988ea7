#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

// A one-line text entry. A click focuses it; while focused, typed text is appended, Backspace
// removes the last code point and Enter, or a press anywhere else, ends the editing. The
// character limit counts code points (0 for none). The text is shown through the text
// component's object, and the placeholder object is shown while the text is empty.
class InputField final : public Selectable, public IPointerClickHandler, public ITextSource {
public:
    int characterLimit = 0;
    Ref<Object> textComponent;
    Ref<Object> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    static void DescribeFields(FieldList<InputField>& fields);

    std::string GetText() const override { return text; }
    void SetText(std::string value) override { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends the editing, raising onEndEdit; nothing when not focused.
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    // Applies one typed event; false once the editing has ended.
    bool Edit(const InputEvent& event);
    void Insert(std::string_view typed);
    void EraseLast();
    std::string Limited(std::string value) const;
    void ShowText() const;

    std::string text;
    bool focused = false;
    bool pressedThisFrame = false;
};

} // namespace engine
