#pragma once

#include "engine/core/Scene.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ISpriteSource.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/RegisterUiComponents.h"
#include "support/TestEngine.h"

#include <string>

namespace engine::testing {

// A raycast target that draws nothing: hits without a renderer.
class TestGraphic final : public Graphic {
public:
    void Draw(DrawList&) const override {}
    static void DescribeFields(FieldList<TestGraphic>& fields) { fields.Inherit<Graphic>(); }
};

// A text and a sprite name as scripts read them, without fonts or textures.
class TestLabel final : public Component, public ITextSource, public ISpriteSource {
public:
    std::string text;
    std::string sprite;
    std::string GetText() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }
    std::string SpriteName() const override { return sprite; }
    static void DescribeFields(FieldList<TestLabel>& fields) {
        fields.Field("text", &TestLabel::text).Field("sprite", &TestLabel::sprite);
    }
};

// An engine with the input and event systems and one canvas whose world space is screen
// pixels, stepped at 60 frames a second.
class UiFixture {
public:
    explicit UiFixture(const std::filesystem::path& resources = {})
        : engine(resources), input(engine->AddSystem<InputSystem>(*engine)),
          events(engine->AddSystem<EventSystem>(*engine)) {
        RegisterUiComponents();
        ComponentRegistry::Global().Register<Canvas>("Canvas");
        ComponentRegistry::Global().Register<CanvasGroup>("CanvasGroup");
        ComponentRegistry::Global().Register<TestGraphic>("TestGraphic");
        ComponentRegistry::Global().Register<TestLabel>("TestLabel");
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform& rect = canvas->EnsureRect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {1334, 750};
    }

    // A UI object centred `centre` pixels from its parent's lower-left corner, with a raycast
    // graphic unless told otherwise.
    Object* Box(const std::string& name, Vector2 centre, Vector2 size, Object* parent = nullptr,
                bool withGraphic = true) {
        Object* box = engine.scene().CreateObject(name, parent != nullptr ? parent : canvas);
        RectTransform& rect = box->EnsureRect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.anchoredPosition = centre;
        if (withGraphic) {
            box->AddComponent<TestGraphic>();
        }
        return box;
    }

    void Frame(int count = 1) { engine->StepFrames(count, 1.0 / 60.0); }
    void Press(Vector2 at, int button = 0) {
        input.OnPointerDown(button, at);
        Frame();
    }
    void Release(Vector2 at, int button = 0) {
        input.OnPointerUp(button, at);
        Frame();
    }
    void Move(Vector2 to) {
        input.OnPointerMove(to);
        Frame();
    }
    void Click(Vector2 at, int button = 0) {
        Press(at, button);
        Release(at, button);
    }
    // Press, move in `steps` frames by `delta`, release.
    void Drag(Vector2 from, Vector2 delta, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(from + delta);
    }

    TestEngine engine;
    InputSystem& input;
    EventSystem& events;
    Object* canvas = nullptr;
};

} // namespace engine::testing
