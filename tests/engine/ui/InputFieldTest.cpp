/*
 * Drives a text field with simulated clicks, text and key presses and checks its text, label,
 * placeholder and callbacks. The fixture builds a box with two children, one showing the typed
 * text and one serving as placeholder, and links both to the field. A test first clicks the box,
 * because text sent without focus is ignored. The helpers then send input and run a frame, after
 * which the state can be read, while two logs keep what the callbacks report, in order.
 */
#include "engine/ui/InputField.h"
#include "support/UiFixture.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestLabel;
using engine::testing::UiFixture;

namespace {

using Log = std::vector<std::string>;

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        Object* box = ui.Box("Name", {400, 300}, {300, 60});
        Object* shown = ui.Box("Text", {150, 30}, {280, 60}, box, false);
        label = shown->AddComponent<TestLabel>();
        placeholder = ui.Box("Placeholder", {150, 30}, {280, 60}, box, false);
        field = box->AddComponent<InputField>();
        field->textComponent = Ref<Object>(shown);
        field->placeholder = Ref<Object>(placeholder);
        field->onValueChanged.Subscribe(Callback<std::string>::Closure(
            nullptr, [this](std::string t) { changes.push_back(std::move(t)); }));
        field->onEndEdit.Subscribe(Callback<std::string>::Closure(
            nullptr, [this](std::string t) { endings.push_back(std::move(t)); }));
    }

    void Focus() { ui.Click({400, 300}); }
    // The string arrives as one event, and the field reports it as one change however many
    // characters it holds.
    void Type(const std::string& text) {
        ui.input.OnTextInput(text);
        ui.Frame();
    }
    // Press and release both arrive before the frame runs, so the field has to act on the press
    // even though the key is already up again.
    void Key(int keycode) {
        ui.input.OnKeyDown(keycode);
        ui.input.OnKeyUp(keycode);
        ui.Frame();
    }

    Log changes; // before the engine: its shutdown ends the editing
    Log endings;
    UiFixture ui;
    InputField* field = nullptr;
    TestLabel* label = nullptr;
    Object* placeholder = nullptr;
};

TEST_F(InputFieldTest, TypingNeedsFocusFromAClick) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    Type("Zo\xC3\xAB");
    EXPECT_EQ(field->GetText(), "Zo\xC3\xAB");
    EXPECT_EQ(label->text, "Zo\xC3\xAB") << "shown through the text component";
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_EQ(changes, Log{"Zo\xC3\xAB"});
}

TEST_F(InputFieldTest, BackspaceRemovesOneCodePoint) {
    Focus();
    Type("a\xC3\xA9\xF0\x9F\x82\xA1"); // a, e acute, a playing card: 1 + 2 + 4 bytes
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->GetText(), "a\xC3\xA9");
    Key(SDLK_BACKSPACE);
    Key(SDLK_BACKSPACE);
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->ActiveSelf());
    // One change comes from typing and three from erasing the three code points; the fourth
    // backspace finds nothing to erase.
    EXPECT_EQ(changes.size(), 4u) << "erasing an empty field changes nothing";
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->characterLimit = 3;
    Focus();
    Type("\xC3\xA9\xC3\xA9");
    // Two of the three places are taken, so only the first of these five characters fits. A hex
    // escape swallows any hex digits after it, so a letter from a to f could not directly follow
    // \xA9 here.
    Type("\xC3\xA9\xC3\xA9xyz");
    EXPECT_EQ(field->GetText(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    // The limit also cuts text set from code, not just typed text.
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, EnterEndsTheEditingOnce) {
    Focus();
    Type("Bob");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(endings, Log{"Bob"});
    Type("more");
    EXPECT_EQ(field->GetText(), "Bob");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditing) {
    Focus();
    Type("Ann");
    ui.Click({50, 50});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(endings, Log{"Ann"});
}

TEST_F(InputFieldTest, TypingAndErasingInOneFrameKeepTheirOrder) {
    Focus();
    // No frame runs between the three events. Handling all the text before the keys would give
    // "ab" instead of "ac".
    ui.input.OnTextInput("ab");
    ui.input.OnKeyDown(SDLK_BACKSPACE);
    ui.input.OnTextInput("c");
    ui.Frame();
    EXPECT_EQ(field->GetText(), "ac");
}

TEST_F(InputFieldTest, ControlCharactersAreDropped) {
    Focus();
    Type("a\tb\nc");
    EXPECT_EQ(field->GetText(), "abc");
}

} // namespace
