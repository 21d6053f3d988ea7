/*
 * Turns pointer and keyboard input into edits at the end of a single line of UTF-8 text. The
 * pointer handlers record presses and give focus; Update then decides whether the focus stays and
 * passes the frame's events to Edit. Typing, erasing and the public setters change the text
 * through Set, which applies the limit, updates the shown objects and raises the change event.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// One line of text: control characters (a pasted tab or line break) have no place in it.
std::string WithoutControls(std::string_view typed) {
    std::string kept(typed);
    // The cast matters where char is signed: bytes of multi-byte characters would be negative and
    // be erased as controls. As unsigned they are 0x80 or more and stay.
    std::erase_if(kept, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return kept;
}

} // namespace

void InputField::DescribeFields(FieldList<InputField>& fields) {
    fields.Inherit<Selectable>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        focused = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    focused = false;
    onEndEdit.Raise(text);
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    pressedThisFrame = true;
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) {
        ActivateInputField();
    }
}

void InputField::Awake() {
    Selectable::Awake();
    // A text set through the template fields has not passed through Set, so it is cut here,
    // without a change event.
    text = Limited(std::move(text));
    ShowText();
}

void InputField::Update() {
    Selectable::Update();
    // A press on this field counts as its own only if OnPointerDown ran before this Update. The
    // flag is reset even without focus, so it cannot excuse a later press.
    const bool pressedElsewhere = Input::GetMouseButtonDown(0) && !pressedThisFrame;
    pressedThisFrame = false;
    if (!focused) {
        return;
    }
    // Checked before the events are read, so text typed in the frame of an outside press is
    // dropped.
    if (pressedElsewhere || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (const InputSystem* input = Input::System()) {
        for (const InputEvent& event : input->FrameEvents()) {
            if (!Edit(event)) {
                // Whatever follows Enter in the same frame is ignored.
                return;
            }
        }
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

bool InputField::Edit(const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) {
        Insert(event.text);
        return true;
    }
    if (event.type != InputEvent::Type::KeyDown) {
        return true;
    }
    const auto key = KeyFromSdl(event.keycode);
    if (key == Key::Backspace) {
        EraseLast(); // key repeats arrive as further key downs, so a held Backspace keeps erasing
    } else if (key == Key::Enter) {
        DeactivateInputField();
        return false;
    }
    return true;
}

void InputField::Insert(std::string_view typed) {
    const std::string added = WithoutControls(typed);
    if (added.empty()) {
        return;
    }
    Set(text + added, true);
}

void InputField::EraseLast() {
    if (text.empty()) {
        return;
    }
    // Cuts at the start of the last code point, not the last byte: "né" has 3 bytes and 2 code
    // points, so 1 byte is kept.
    Set(text.substr(0, Utf8::ByteOffset(text, Utf8::Length(text) - 1)), true);
}

std::string InputField::Limited(std::string value) const {
    if (characterLimit > 0) {
        value.resize(Utf8::ByteOffset(value, static_cast<std::size_t>(characterLimit)));
    }
    return value;
}

void InputField::Set(std::string value, bool notify) {
    value = Limited(std::move(value));
    // Compared after limiting, so typing into a full field changes nothing and raises no event.
    if (value == text) {
        return;
    }
    text = std::move(value);
    ShowText();
    if (notify) {
        onValueChanged.Raise(text);
    }
}

void InputField::ShowText() const {
    if (const Object* shown = textComponent.Get()) {
        if (auto* target = shown->GetComponent<ITextSource>()) {
            target->SetText(text);
        }
    }
    if (Object* hint = placeholder.Get()) {
        hint->SetActive(text.empty());
    }
}

} // namespace engine
