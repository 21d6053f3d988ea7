#pragma once

#include "engine/input/Key.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Vector2.h"
#include "engine/script/StepResult.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class IInputSink;
class Object;

// Plays the game the way a player would, for scripts and scene tests: presses and drags go
// through the input system and the event system, so blocked or non-interactable objects
// ignore them; time passes in frames of 1/60 s of game time. Paths are object paths from the
// scene root ("Canvas/UIRoot/LoadingUI/Content/Progress").
class SceneDriver final {
public:
    using Screenshotter = std::function<bool(const std::filesystem::path&)>;

    static constexpr double frameTime = 1.0 / 60.0;
    // A drag moves the pointer in this many frames between its press and its release.
    static constexpr int dragFrames = 10;

    explicit SceneDriver(Engine& engine, Screenshotter screenshot = {});

    // Press and release at the centre of the object, one frame each.
    StepResult Click(std::string_view path);
    // Press at the object's centre, move by `delta` pixels over several frames, release.
    StepResult Drag(std::string_view path, Vector2 delta);
    StepResult PressBack() { return PressKey(Key::Back); }
    StepResult PressKey(Key key);
    StepResult Type(std::string_view utf8);
    // The window losing or regaining the focus, as when the player visits another program; one frame.
    StepResult SetFocus(bool focused);
    void Wait(double seconds);
    void Frames(int count = 1);

    StepResult ExpectText(std::string_view path, std::string_view expected) const;
    // Active in the hierarchy: what a player can see.
    StepResult ExpectActive(std::string_view path, bool expected) const;
    StepResult ExpectSprite(std::string_view path, std::string_view expected) const;
    // A preference as the game's store holds it, compared as text (see PreferenceStore::TextOf).
    StepResult ExpectStore(std::string_view key, std::string_view expected) const;

    Object* Find(std::string_view path) const;
    std::optional<std::string> TextAt(std::string_view path) const;
    std::optional<std::string> SpriteAt(std::string_view path) const;
    std::optional<Vector2> CentreOf(std::string_view path) const;

    // The live object tree, depth first: path, active flag and, where the object has them,
    // its text, sprite name and interactable flag.
    JsonValue DumpTree() const;
    StepResult Dump(const std::filesystem::path& file) const;
    StepResult Screenshot(const std::filesystem::path& file) const;

private:
    IInputSink* Sink() const;
    StepResult Missing(std::string_view path) const;
    void DumpObject(const Object& object, JsonValue& out) const;

    Engine& engine;
    Screenshotter screenshotter;
};

} // namespace engine
