/*
 * Drives a running engine from outside: input steps hand pointer, key, text or focus events to the
 * input sink, the pointer ones aimed at an object found by path, then run frames so the game can
 * react before the step returns. Expect steps read the tree or the store without running a frame,
 * so whatever they check must have had its frames first, through Wait or Frames. Failures come
 * back as StepResult values. Dumps write the live tree as JSON, and screenshots go to the callback
 * given at construction, which may be absent.
 */
#include "engine/script/SceneDriver.h"

#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/json/Json.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/PreferenceSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ISpriteSource.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/Selectable.h"

#include <fstream>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

const char* noInput = "no input system is running";

std::string Quoted(std::string_view text) {
    return "\"" + LogExcerpt(text) + "\"";
}

// For a rect the middle is worked out in local space and then transformed, since its position need
// not be its middle: a minimum of (0, 0) and a size of (40, 20) give the local point (20, 10).
Vector2 CentreOfObject(const Object& object) {
    if (!object.IsRect()) {
        return object.WorldPosition();
    }
    return object.TransformPoint(object.RectMin() + object.RectSize() * 0.5f);
}

} // namespace

SceneDriver::SceneDriver(Engine& running, Screenshotter screenshot)
    : engine(running), screenshotter(std::move(screenshot)) {}

IInputSink* SceneDriver::Sink() const {
    return engine.GetSystem<InputSystem>();
}

// An empty path finds nothing here, rather than being passed on to the root's own lookup.
Object* SceneDriver::Find(std::string_view path) const {
    return path.empty() ? nullptr : engine.GetScene().Root().Find(path);
}

StepResult SceneDriver::Missing(std::string_view path) const {
    return StepResult::Fail("no object at " + LogExcerpt(path));
}

std::optional<Vector2> SceneDriver::CentreOf(std::string_view path) const {
    const Object* object = Find(path);
    return object != nullptr ? std::optional(CentreOfObject(*object)) : std::nullopt;
}

void SceneDriver::Frames(int count) {
    engine.StepFrames(count, frameTime);
}

void SceneDriver::Wait(double seconds) {
    engine.StepSeconds(seconds, frameTime);
}

StepResult SceneDriver::Click(std::string_view path) {
    IInputSink* sink = Sink();
    const auto centre = CentreOf(path);
    if (sink == nullptr || !centre) {
        return sink == nullptr ? StepResult::Fail(noInput) : Missing(path);
    }
    // No frame has run since the centre was found, so the lookup still succeeds. The step goes on
    // after the warning and passes: a pass says the events were sent, not that this object took
    // them.
    if (!Find(path)->ActiveInHierarchy()) {
        spdlog::warn("Clicking {}, which is not active: whatever lies there gets the click",
                     LogExcerpt(path));
    }
    sink->OnPointerMove(*centre);
    sink->OnPointerDown(0, *centre);
    // The press gets a frame of its own before the release, which goes to the same point even if
    // the object moved meanwhile.
    Frames();
    sink->OnPointerUp(0, *centre);
    Frames();
    return StepResult::Pass();
}

StepResult SceneDriver::Drag(std::string_view path, Vector2 delta) {
    IInputSink* sink = Sink();
    const auto start = CentreOf(path);
    if (sink == nullptr || !start) {
        return sink == nullptr ? StepResult::Fail(noInput) : Missing(path);
    }
    sink->OnPointerMove(*start);
    sink->OnPointerDown(0, *start);
    Frames();
    for (int step = 1; step <= dragFrames; ++step) {
        // Offsets count from the start point, so rounding does not add up. With a delta of (100,
        // 0), step 1 is at +10, step 3 at +30 and step 10 at the full +100, where the release
        // follows. Without the cast the division would give 0 until the last step.
        sink->OnPointerMove(*start + delta * (static_cast<float>(step) / dragFrames));
        Frames();
    }
    sink->OnPointerUp(0, *start + delta);
    Frames();
    return StepResult::Pass();
}

StepResult SceneDriver::PressKey(Key key) {
    IInputSink* sink = Sink();
    if (sink == nullptr) {
        return StepResult::Fail(noInput);
    }
    // The sink takes SDL keycodes, so the key is converted for both halves; the frame between them
    // lets the game see the key held.
    sink->OnKeyDown(SdlKeycodeOf(key));
    Frames();
    sink->OnKeyUp(SdlKeycodeOf(key));
    Frames();
    return StepResult::Pass();
}

StepResult SceneDriver::Type(std::string_view utf8) {
    IInputSink* sink = Sink();
    if (sink == nullptr) {
        return StepResult::Fail(noInput);
    }
    sink->OnTextInput(std::string(utf8));
    Frames();
    return StepResult::Pass();
}

StepResult SceneDriver::SetFocus(bool focused) {
    IInputSink* sink = Sink();
    if (sink == nullptr) {
        return StepResult::Fail(noInput);
    }
    sink->OnFocusChanged(focused);
    Frames();
    return StepResult::Pass();
}

std::optional<std::string> SceneDriver::TextAt(std::string_view path) const {
    const Object* object = Find(path);
    const ITextSource* text = object != nullptr ? object->GetComponent<ITextSource>() : nullptr;
    return text != nullptr ? std::optional(text->GetText()) : std::nullopt;
}

std::optional<std::string> SceneDriver::SpriteAt(std::string_view path) const {
    const Object* object = Find(path);
    const ISpriteSource* sprite = object != nullptr ? object->GetComponent<ISpriteSource>() : nullptr;
    return sprite != nullptr ? std::optional(sprite->SpriteName()) : std::nullopt;
}

StepResult SceneDriver::ExpectText(std::string_view path, std::string_view expected) const {
    // TextAt gives none both for a missing object and for one without text, so the object is
    // looked up first to tell the two apart.
    if (Find(path) == nullptr) {
        return Missing(path);
    }
    const auto seen = TextAt(path);
    if (!seen) {
        return StepResult::Fail(LogExcerpt(path) + " shows no text");
    }
    if (*seen != expected) {
        return StepResult::Fail("expected text " + Quoted(expected) + ", saw " + Quoted(*seen));
    }
    return StepResult::Pass();
}

StepResult SceneDriver::ExpectActive(std::string_view path, bool expected) const {
    const Object* object = Find(path);
    if (object == nullptr) {
        // A closed screen is gone, which a player sees as not shown.
        return expected ? Missing(path) : StepResult::Pass();
    }
    if (object->ActiveInHierarchy() != expected) {
        return StepResult::Fail(std::string("expected ") + (expected ? "active" : "inactive") + ", saw " +
                                (expected ? "inactive" : "active"));
    }
    return StepResult::Pass();
}

StepResult SceneDriver::ExpectSprite(std::string_view path, std::string_view expected) const {
    if (Find(path) == nullptr) {
        return Missing(path);
    }
    const auto seen = SpriteAt(path);
    if (!seen) {
        return StepResult::Fail(LogExcerpt(path) + " shows no sprite");
    }
    if (*seen != expected) {
        return StepResult::Fail("expected sprite " + Quoted(expected) + ", saw " + Quoted(*seen));
    }
    return StepResult::Pass();
}

StepResult SceneDriver::ExpectStore(std::string_view key, std::string_view expected) const {
    auto* prefs = engine.GetSystem<PreferenceSystem>();
    if (prefs == nullptr) {
        return StepResult::Fail("the game has no store");
    }
    const PreferenceStore& store = prefs->Store();
    const auto seen = store.TextOf(key);
    if (!seen) {
        // No text comes back for an absent key and for an unreadable value alike; HasKey tells
        // which.
        return StepResult::Fail(store.HasKey(key) ? "the stored value cannot be read"
                                                  : "nothing is stored under " + LogExcerpt(key));
    }
    if (*seen != expected) {
        return StepResult::Fail(seen->empty() ? std::string("found an empty text")
                                              : "found " + LogExcerpt(*seen));
    }
    return StepResult::Pass();
}

void SceneDriver::DumpObject(const Object& object, nlohmann::ordered_json& out) const {
    // JSON holds only UTF-8; a malformed piece, as in a name from a damaged store, is written
    // as U+FFFD, the way the drawing shows it.
    nlohmann::ordered_json entry;
    entry["path"] = Utf8::Repaired(object.Path());
    entry["active"] = object.ActiveInHierarchy();
    // Optional keys are written only where the component exists, so an absent "text" differs from
    // an empty one.
    if (const auto* text = object.GetComponent<ITextSource>()) {
        entry["text"] = Utf8::Repaired(text->GetText());
    }
    if (const auto* sprite = object.GetComponent<ISpriteSource>()) {
        entry["sprite"] = Utf8::Repaired(sprite->SpriteName());
    }
    if (const auto* selectable = object.GetComponent<Selectable>()) {
        entry["interactable"] = selectable->IsInteractable();
    }
    // Added before the children are visited, so a parent precedes its children in one flat list;
    // the path carries the nesting.
    out.push_back(std::move(entry));
    for (const auto& child : object.Children()) {
        if (!child->IsDestroyPending()) {
            DumpObject(*child, out);
        }
    }
}

nlohmann::ordered_json SceneDriver::DumpTree() const {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& child : engine.GetScene().Root().Children()) {
        if (!child->IsDestroyPending()) {
            DumpObject(*child, objects);
        }
    }
    return objects;
}

StepResult SceneDriver::Dump(const std::filesystem::path& file) const {
    std::error_code error;
    if (file.has_parent_path()) {
        // The error is not checked here: if the folder could not be made, the stream fails to open
        // and the test below reports it.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << DumpTree().dump(2) << '\n';
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still sets
    // the state tested next.
    out.close();
    if (!out) {
        return StepResult::Fail("could not write " + LogExcerpt(file.string()));
    }
    return StepResult::Pass();
}

StepResult SceneDriver::Screenshot(const std::filesystem::path& file) const {
    // Calling an empty std::function would throw.
    if (!screenshotter) {
        return StepResult::Fail("no renderer is running to take a screenshot");
    }
    if (!screenshotter(file)) {
        return StepResult::Fail("could not write the screenshot " + LogExcerpt(file.string()));
    }
    return StepResult::Pass();
}

} // namespace engine
