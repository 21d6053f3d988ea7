/*
 * Plays the part of a user through SceneDriver: objects are named by slash-separated paths, then
 * clicked, dragged, typed into, checked or dumped as JSON. The fixture tests do this on a whole
 * demo template, with callbacks subscribed before the input so that events and widget state can
 * both be compared. The remaining tests use small scenes built in code to fix the failure messages
 * and the handling of malformed text in the dump.
 */
#include "engine/script/SceneDriver.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace engine;
using engine::testing::UiFixture;

namespace {

// The demo template with one of each widget, loaded headless from the source tree.
class WidgetDemo : public ::testing::Test {
protected:
    // A template that fails to load leaves root null, which is why the fixture's tests assert root
    // before they use a widget. The components are registered first because the builder looks
    // types up in the global registry.
    WidgetDemo() {
        RegisterUiComponents();
        const auto source = ui.engine->GetResources().Load<Template>("Prefabs/Demo/WidgetDemo");
        if (!source) {
            return;
        }
        TemplateBuilder builder(ui.engine->GetResources(), ComponentRegistry::Global());
        root = builder.Instantiate(*source, ui.engine.scene().Root());
        // The game's own widget types on the sheet are registered by the game, and the
        // template catalogue proves that the whole sheet builds with them.
        for (const std::string& error : builder.Errors()) {
            // Only unknown types are passed over; other build errors are kept for the load test to
            // report.
            if (!error.starts_with("unknown component type")) {
                errors.push_back(error);
            }
        }
        ui.Frame();
    }

    // Gives null when nothing is at the path. The tests dereference the result at once, so the
    // path must name an object that carries a T.
    template <class T> T* Widget(std::string_view path) const {
        Object* object = driver.Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Declared before the driver, which is built from this fixture's engine; members are
    // initialised in the order of declaration. The macro must expand to a string literal, as it is
    // joined to the one beside it.
    UiFixture ui{ORVANTA_SOURCE_DIR "/resources"};
    SceneDriver driver{*ui.engine};
    Object* root = nullptr;
    std::vector<std::string> errors;
};

TEST_F(WidgetDemo, LoadsWithEveryTypeAndReference) {
    ASSERT_NE(root, nullptr);
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* path :
         {"WidgetDemo/Button", "WidgetDemo/Toggle", "WidgetDemo/Slider", "WidgetDemo/InputField",
          "WidgetDemo/Pages", "WidgetDemo/List", "WidgetDemo/Overlay"}) {
        EXPECT_NE(driver.Find(path), nullptr) << path;
    }
}

// The steps share one scene and run in order, and the subscribed closures write to locals of this
// test by reference.
TEST_F(WidgetDemo, PlayerUsesEachWidget) {
    ASSERT_NE(root, nullptr);
    int clicks = 0;
    Widget<Button>("WidgetDemo/Button")->onClick.Subscribe(Callback<>::Closure(root, [&] { ++clicks; }));
    std::vector<float> values;
    Widget<Slider>("WidgetDemo/Slider")
        ->onValueChanged.Subscribe(Callback<float>::Closure(root, [&](float v) { values.push_back(v); }));
    std::vector<std::string> entered;
    Widget<InputField>("WidgetDemo/InputField")
        ->onEndEdit.Subscribe(
            Callback<std::string>::Closure(root, [&](std::string t) { entered.push_back(t); }));
    std::vector<int> pages;
    auto* snap = Widget<ScrollSnap>("WidgetDemo/Pages");
    snap->onPageChanged.Subscribe(Callback<int>::Closure(root, [&](int p) { pages.push_back(p); }));

    // 1. click the button
    ASSERT_TRUE(driver.Click("WidgetDemo/Button"));
    EXPECT_EQ(clicks, 1);

    // 2. switch the toggle on
    ASSERT_TRUE(driver.Click("WidgetDemo/Toggle"));
    EXPECT_TRUE(Widget<Toggle>("WidgetDemo/Toggle")->IsOn());
    EXPECT_TRUE(driver.ExpectActive("WidgetDemo/Toggle/Box/Checkmark", true));

    // 3. drag the slider's handle a quarter of the track to the right
    ASSERT_TRUE(driver.Drag("WidgetDemo/Slider/HandleSlideArea/Handle", {100, 0}));
    // A quarter of the track further ends at 0.5, so the test relies on the template's slider
    // starting at 0.25.
    EXPECT_NEAR(Widget<Slider>("WidgetDemo/Slider")->Value(), 0.5f, 1e-4);
    ASSERT_FALSE(values.empty());
    // A drag may report several values on its way, so only the last one is compared.
    EXPECT_NEAR(values.back(), 0.5f, 1e-4);

    // 4. type a name, correct it and confirm
    ASSERT_TRUE(driver.Click("WidgetDemo/InputField"));
    // The last letter is one character in two bytes. Backspace must take both: the text goes from
    // three characters to "Zo", and "e!" then makes it "Zoe!". Removing a single byte would leave
    // a broken sequence in the middle.
    driver.Type("Zo\xC3\xAB");
    driver.PressKey(Key::Backspace);
    driver.Type("e!");
    driver.PressKey(Key::Enter);
    EXPECT_TRUE(driver.ExpectText("WidgetDemo/InputField", "Zoe!"));
    EXPECT_TRUE(driver.ExpectActive("WidgetDemo/InputField/Placeholder", false));
    // Comparing the whole list also checks that confirming reported the text once and that typing
    // reported nothing.
    EXPECT_EQ(entered, std::vector<std::string>{"Zoe!"});

    // 5. swipe the page list to its second page
    ASSERT_TRUE(driver.Drag("WidgetDemo/Pages", {-150, 0}));
    // Gives the page list time to settle after the swipe, since the centre of the page is compared
    // to within 0.05 below.
    driver.Wait(0.5);
    // Pages count from 0, so 1 is the object named Page2.
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(pages, std::vector<int>{1});
    const Vector2 pageCentre = *driver.CentreOf("WidgetDemo/Pages/Viewport/Content/Page2");
    EXPECT_NEAR(pageCentre.x, driver.CentreOf("WidgetDemo/Pages")->x, 0.05);

    // 6. scroll the list up
    ASSERT_TRUE(driver.Drag("WidgetDemo/List", {0, 100}));
    EXPECT_LT(Widget<ScrollRect>("WidgetDemo/List")->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(WidgetDemo, OverlayAndLockedButtonIgnoreClicks) {
    ASSERT_NE(root, nullptr);
    int clicks = 0;
    int locked = 0;
    Widget<Button>("WidgetDemo/Button")->onClick.Subscribe(Callback<>::Closure(root, [&] { ++clicks; }));
    Widget<Button>("WidgetDemo/Locked")->onClick.Subscribe(Callback<>::Closure(root, [&] { ++locked; }));
    driver.Find("WidgetDemo/Overlay")->SetActive(true);
    // The step succeeds although the button never hears of it: the result tells that the click was
    // made, not that the named object received it. The counters are what show who reacted.
    ASSERT_TRUE(driver.Click("WidgetDemo/Button"));
    EXPECT_EQ(clicks, 0) << "the overlay is on top";
    // The overlay has to go before the locked button is tried, or its zero count would prove
    // nothing about the lock.
    driver.Find("WidgetDemo/Overlay")->SetActive(false);
    ASSERT_TRUE(driver.Click("WidgetDemo/Locked"));
    EXPECT_EQ(locked, 0);
    // Clicking the same button again with the overlay gone shows that the earlier zero was the
    // overlay's doing.
    ASSERT_TRUE(driver.Click("WidgetDemo/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetDemo, DumpListsTheLiveTree) {
    ASSERT_NE(root, nullptr);
    // Set here so that the expected inactive entry does not depend on how the template was saved.
    driver.Find("WidgetDemo/Overlay")->SetActive(false);
    const auto tree = driver.DumpTree();
    const auto entry = [&](const std::string& path) {
        for (const auto& object : tree) {
            if (object["path"] == path) {
                return object;
            }
        }
        // A missing path gives a null value. Looking up a key in it yields null again, so the
        // comparison fails as an ordinary expectation instead of throwing.
        return nlohmann::ordered_json();
    };
    EXPECT_EQ(entry("WidgetDemo")["active"], true);
    EXPECT_EQ(entry("WidgetDemo/Locked")["interactable"], false);
    EXPECT_EQ(entry("WidgetDemo/Button")["interactable"], true);
    EXPECT_EQ(entry("WidgetDemo/InputField")["text"], "");
    EXPECT_EQ(entry("WidgetDemo/Overlay")["active"], false);
    EXPECT_EQ(entry("WidgetDemo/Pages/Viewport/Content/Page1")["active"], true);
}

TEST(SceneDriver, StepsFailClearlyOnMissingObjects) {
    UiFixture ui;
    SceneDriver driver(*ui.engine);
    // One step of each kind, so that a missing object is reported in the same way by input and by
    // expectations.
    const StepResult results[] = {driver.Click("Nowhere"), driver.Drag("Canvas/Nope", {1, 1}),
                                  driver.ExpectText("Canvas/Missing", "x"), driver.ExpectActive("", true)};
    for (const StepResult& result : results) {
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.message.starts_with("no object at")) << result.message;
    }
}

TEST(SceneDriver, ExpectationsSayWhatTheySaw) {
    UiFixture ui;
    SceneDriver driver(*ui.engine);
    // Boxes hang below the canvas, hence the Canvas/ prefix in the paths. This one gets a label,
    // while the other stays bare so that it has no text to show.
    ui.Box("Score", {100, 100}, {100, 40}, nullptr, false)->AddComponent<engine::testing::TestLabel>()->text =
        "12";
    ui.Box("Plain", {300, 100}, {100, 40}, nullptr, false);
    EXPECT_TRUE(driver.ExpectText("Canvas/Score", "12"));
    EXPECT_EQ(driver.ExpectText("Canvas/Score", "13").message, "expected text \"13\", saw \"12\"");
    // An object without any text fails with a message of its own instead of being compared as a
    // blank one.
    EXPECT_EQ(driver.ExpectText("Canvas/Plain", "").message, "Canvas/Plain shows no text");
    EXPECT_EQ(driver.ExpectActive("Canvas/Plain", false).message, "expected inactive, saw active");
    EXPECT_EQ(driver.ExpectSprite("Canvas/Score", "card").message, "expected sprite \"card\", saw \"\"");
}

// A text the game shows, such as a name read from the store, may hold bytes that are no UTF-8.
// The dump writes each malformed piece as U+FFFD, the way the drawing shows it, instead of
// stopping the script.
TEST(SceneDriver, DumpWritesInvalidUtf8AsTheReplacementCharacter) {
    // The number of replacements follows how the bytes break up. A three-byte sequence cut after
    // two bytes is one piece and gives one. C0 can never begin a character and AF cannot stand
    // alone, which gives two. ED A0 80 would encode a surrogate, so ED may not be followed by A0
    // and the three bytes are replaced one by one.
    const struct {
        std::string text;
        std::string dumped;
    } cases[] = {
        {"Ann", "Ann"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"G\xFF", "G\xEF\xBF\xBD"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    UiFixture ui;
    SceneDriver driver(*ui.engine);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The boxes may lie on top of each other because they are looked up by path; the index
        // keeps the names apart.
        ui.Box("Name" + std::to_string(index), {100, 100}, {100, 40}, nullptr, false)
            ->AddComponent<engine::testing::TestLabel>()
            ->text = cases[index].text;
    }
    const engine::testing::TempFolder folder;
    ASSERT_TRUE(driver.Dump(folder.path / "tree.json"));
    std::ifstream in(folder.path / "tree.json");
    // The parser throws on malformed UTF-8, so getting past this line already shows that the dump
    // wrote valid text.
    const auto tree = nlohmann::json::parse(in);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const std::string path = "Canvas/Name" + std::to_string(index);
        const auto entry =
            std::ranges::find_if(tree, [&](const auto& object) { return object["path"] == path; });
        ASSERT_NE(entry, tree.end()) << path;
        EXPECT_EQ((*entry)["text"], cases[index].dumped) << path;
        // Decoding the original bytes and the dumped text must give the same characters, which
        // ties the dump to the decoder's own way of replacing malformed pieces.
        EXPECT_EQ(Utf8::Decode((*entry)["text"].get<std::string>()), Utf8::Decode(cases[index].text)) << path;
    }
}

TEST(SceneDriver, NeedsTheInputSystem) {
    engine::testing::TestEngine engine;
    // The object exists, so the click cannot fail for want of a target and the message must be
    // about input. The plain test engine is used here because the UI fixture's clicks do work.
    engine.scene().CreateObject("Thing");
    SceneDriver driver(*engine);
    EXPECT_EQ(driver.Click("Thing").message, "no input system is running");
}

} // namespace
