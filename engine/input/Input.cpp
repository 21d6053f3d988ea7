/*
 * Gives game code static access to the current engine's input. Each query hands a small lambda to
 * one shared helper, which looks up the input system on every call and returns an idle value when
 * there is none, so no query keeps a pointer between calls.
 */
#include "engine/input/Input.h"

#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// R is deduced from the idle value alone, so that argument sets the return type: TypedText gives a
// const reference, yet InputString returns its own copy, which stays valid when the next frame
// clears the text.
template <class R, class F> R Read(F&& read, R idle) {
    const InputSystem* system = Input::System();
    return system != nullptr ? read(*system) : idle;
}

} // namespace

InputSystem* Input::System() {
    return Engine::CurrentSystem<InputSystem>();
}

Vector2 Input::MousePosition() {
    return Read([](const InputSystem& s) { return s.PointerPosition(); }, Vector2{});
}

bool Input::GetMouseButton(int button) {
    return Read([&](const InputSystem& s) { return s.ButtonHeld(button); }, false);
}

bool Input::GetMouseButtonDown(int button) {
    return Read([&](const InputSystem& s) { return s.ButtonPressed(button); }, false);
}

bool Input::GetMouseButtonUp(int button) {
    return Read([&](const InputSystem& s) { return s.ButtonReleased(button); }, false);
}

Vector2 Input::PressPosition(int button) {
    return Read([&](const InputSystem& s) { return s.PressPosition(button); }, Vector2{});
}

Vector2 Input::ReleasePosition(int button) {
    return Read([&](const InputSystem& s) { return s.ReleasePosition(button); }, Vector2{});
}

bool Input::GetKey(Key key) {
    return Read([&](const InputSystem& s) { return s.KeyHeld(key); }, false);
}

bool Input::GetKeyDown(Key key) {
    return Read([&](const InputSystem& s) { return s.KeyPressed(key); }, false);
}

bool Input::GetKeyUp(Key key) {
    return Read([&](const InputSystem& s) { return s.KeyReleased(key); }, false);
}

std::string Input::InputString() {
    return Read([](const InputSystem& s) { return s.TypedText(); }, std::string{});
}

} // namespace engine
