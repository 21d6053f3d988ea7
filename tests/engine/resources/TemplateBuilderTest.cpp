/*
 * Builds objects from JSON templates and checks the fields, references and errors that result. The
 * fixture registers test components, writes template files to a temporary folder and starts an
 * engine on it. Some tests instantiate by path through the engine; those that count errors use a
 * TemplateBuilder of their own, which keeps its messages for Errors() and logs them with the
 * template's path. Wrong values, throwing readers, templates that contain themselves and too deep
 * nesting end in an error and a skipped or empty part, or in no object when the root fails, not in
 * an exception.
 */
#include "engine/resources/TemplateBuilder.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::TempFolder;
using engine::testing::TestEngine;
using ::testing::HasSubstr;

namespace {

// DescribeFields ties the keys of template files to members; a key that is not listed, such as txt
// in Prefabs/Broken, is an error.
struct Label final : Component {
    std::string text;
    Color color;
    static void DescribeFields(FieldList<Label>& f) {
        f.Field("text", &Label::text).Field("color", &Label::color);
    }
};

enum class Mode { Off = 0, On = 1 };

// Records what it saw at creation, so the test can tell that fields were set before Awake.
struct Panel final : Component {
    int count = 0;
    Mode mode = Mode::Off;
    Vector2 offset;
    Ref<Object> progress;
    Ref<Label> title;
    std::vector<Ref<Object>> items;
    std::shared_ptr<const Template> popup;
    std::string seenAtAwake;

    static void DescribeFields(FieldList<Panel>& f) {
        f.Field("count", &Panel::count)
            .Field("mode", &Panel::mode)
            .Field("offset", &Panel::offset)
            .Field("progress", &Panel::progress)
            .Field("title", &Panel::title)
            .Field("items", &Panel::items)
            .Field("popup", &Panel::popup);
    }
    // Gives Hello just when the reference to Title is already resolved and the Label there already
    // has its text, so it covers the order between objects as well as within one.
    void Awake() override { seenAtAwake = title ? title->text : "(no title)"; }
};

// A field whose reader fails, standing for any fault that is not a plain wrong value.
struct Thrower final : Component {
    static void DescribeFields(FieldList<Thrower>& f) {
        // The value does not matter: reading the field at all throws.
        f.Custom("fail", [](Thrower&, const JsonValue&, TemplateContext&) {
            throw std::runtime_error("the reader gave up");
        });
    }
};

// References are paths from the template's root, with a dot for the root itself. They point at
// children that come later in the text, so they can be resolved only once those exist. The last
// child takes in another template and sets its own name and active state over it.
const char* panelTemplate = R"({
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "Panel", "count": 3, "mode": 1, "offset": [4, 5],
                  "progress": {"ref": "Content/Progress"}, "title": {"ref": "Title"},
                  "items": [{"ref": "Content"}, {"ref": "."}], "popup": "Prefabs/Popup"}],
  "children": [
    {"name": "Title", "components": [{"type": "Label", "text": "Hello", "color": "#FF000080"}]},
    {"name": "Content", "active": false, "children": [{"name": "Progress", "rect": {"pos": [7, 8]}}]},
    {"template": "Prefabs/Popup", "name": "Embedded", "active": false}
  ]
})";

const char* popupTemplate = R"({"name": "Popup", "components": [{"type": "Label", "text": "Popup"}],
  "children": [{"name": "Close"}]})";

class TemplateBuilderTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test while the global registry stays, so these names
    // are registered repeatedly within one run.
    TemplateBuilderTest() {
        ComponentRegistry::Global().Register<Label>("Label");
        ComponentRegistry::Global().Register<Panel>("Panel");
        ComponentRegistry::Global().Register<Thrower>("Thrower");
        ComponentRegistry::Global().Register<VerticalLayoutGroup>("VerticalLayoutGroup");
        folder.Write("Prefabs/Panel.prefab", panelTemplate);
        folder.Write("Prefabs/Popup.prefab", popupTemplate);
        // Three faults in one file: the unknown type Nope, the unknown field txt and the unknown
        // node key colour.
        folder.Write("Prefabs/Broken.prefab", R"({"name": "B", "components": [{"type": "Nope"},
            {"type": "Label", "txt": "typo"}], "colour": 1})");
        folder.Write("Prefabs/Loop.prefab", R"({"name": "L", "children": [{"template": "Prefabs/Loop"}]})");
        folder.Write("Prefabs/Twice.prefab", R"({"name": "T", "children": [{"template": "Prefabs/Twice"},
            {"template": "Prefabs/Twice"}]})");
        // Ping and Pong contain each other, so the loop shows only across two templates.
        folder.Write("Prefabs/Ping.prefab",
                     R"({"name": "Ping", "children": [{"template": "Prefabs/Pong"}]})");
        folder.Write("Prefabs/Pong.prefab",
                     R"({"name": "Pong", "children": [{"template": "Prefabs/Ping"}]})");
        engine = std::make_unique<TestEngine>(folder.path);
    }

    // Builds template text as if it were the file Prefabs/Test.
    Object* BuildText(const std::string& text, TemplateBuilder& builder) {
        // The path given here is the one that messages name; no such file is written. The builder
        // belongs to the caller, which can look at its errors afterwards.
        const auto source = Template::FromJson(Json::Read(text), "Prefabs/Test");
        return builder.Instantiate(*source, engine->scene().Root());
    }

    // Declared before the engine, so the folder outlives the engine that reads from it.
    TempFolder folder;
    std::unique_ptr<TestEngine> engine;
};

TEST_F(TemplateBuilderTest, InstantiatesFieldsAndReferencesPerInstance) {
    Object* first = (*engine)->Instantiate("Prefabs/Panel");
    Object* second = (*engine)->Instantiate("prefabs/panel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (Object* root : {first, second}) {
        auto* panel = root->GetComponent<Panel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->count, 3);
        EXPECT_EQ(panel->mode, Mode::On);
        EXPECT_EQ(panel->offset, (Vector2{4, 5}));
        EXPECT_EQ(panel->progress.Get(), root->Find("Content/Progress"));
        EXPECT_EQ(panel->title.Get(), root->Find("Title")->GetComponent<Label>());
        ASSERT_EQ(panel->items.size(), 2u);
        EXPECT_EQ(panel->items[0].Get(), root->Find("Content"));
        EXPECT_EQ(panel->items[1].Get(), root);
        ASSERT_TRUE(panel->popup);
        EXPECT_EQ(panel->popup->path, "Prefabs/Popup");
        EXPECT_EQ(panel->seenAtAwake, "Hello") << "fields and references are set before Awake";
        // The colour text ends in 80, hexadecimal for 128, hence the alpha of 128 / 255.
        EXPECT_EQ(root->Find("Title")->GetComponent<Label>()->color, (Color{1, 0, 0, 128 / 255.0f}));
        EXPECT_FALSE(root->Find("Content")->ActiveSelf());
        EXPECT_EQ(root->Find("Content/Progress")->Rect()->anchoredPosition, (Vector2{7, 8}));
        // The name and the inactive state come from the node that includes the template, the child
        // Close and the Label from Prefabs/Popup.
        Object* embedded = root->Find("Embedded");
        ASSERT_NE(embedded, nullptr);
        EXPECT_FALSE(embedded->ActiveSelf());
        EXPECT_NE(embedded->Find("Close"), nullptr);
        EXPECT_EQ(embedded->GetComponent<Label>()->text, "Popup");
    }
    // One reference path leads to a different object in each instance, so references are resolved
    // per instance and not once per template.
    EXPECT_NE(first->GetComponent<Panel>()->progress, second->GetComponent<Panel>()->progress);
}

TEST_F(TemplateBuilderTest, ReportsUnknownTypesFieldsAndKeysButBuildsTheRest) {
    const auto broken = (*engine)->GetResources().Load<Template>("Prefabs/Broken");
    ASSERT_TRUE(broken);
    TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
    Object* root = builder.Instantiate(*broken, engine->scene().Root());
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<Label>(), nullptr);
    EXPECT_EQ(builder.Errors().size(), 3u);
}

TEST_F(TemplateBuilderTest, StopsATemplateThatContainsItself) {
    const auto loop = (*engine)->GetResources().Load<Template>("Prefabs/Loop");
    TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
    ASSERT_NE(builder.Instantiate(*loop, engine->scene().Root()), nullptr);
    EXPECT_FALSE(builder.Errors().empty());
}

TEST_F(TemplateBuilderTest, MalformedValuesAreLoggedInsteadOfThrown) {
    // The errors member is the full count, while logged is a part of one message. The nested
    // template with a numeric name has two errors: the template is missing, and the name is read
    // all the same and found wrong.
    const struct {
        const char* fault;
        const char* node; // built beside a sound sibling
        std::size_t errors;
        const char* logged;
    } cases[] = {
        {"a colour list holding text",
         R"({"name": "Bad", "components": [{"type": "Label", "color": ["red", 0, 0]}]})", 1,
         "expected a colour, got a list of 3 elements"},
        {"a numeric name on a missing nested template", R"({"template": "Prefabs/Nothing", "name": 5})", 2,
         "expected a text, got 5"},
        {"a text padding side",
         R"({"name": "Bad", "components": [{"type": "VerticalLayoutGroup", "padding": {"left": "5"}}]})", 1,
         "expected a number or flag, got \"5\""},
        {"a child that is not an object", "5", 1, "expected an object, got 5"},
        {"children that are not a list", R"({"name": "Bad", "children": 5})", 1,
         "expected a list of children, got 5"},
        {"components that are not a list", R"({"name": "Bad", "components": "Label"})", 1,
         "expected a list of components, got \"Label\""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
        Object* root = nullptr;
        // The faulty node is placed ahead of a good sibling, so finding Good shows that building
        // went on past the fault.
        EXPECT_NO_THROW(root = BuildText(std::string(R"({"name": "Root", "children": [)") + c.node +
                                             R"(, {"name": "Good"}]})",
                                         builder))
            << c.fault;
        ASSERT_NE(root, nullptr) << c.fault;
        EXPECT_NE(root->Find("Good"), nullptr) << c.fault;
        EXPECT_EQ(builder.Errors().size(), c.errors) << c.fault;
        EXPECT_THAT(log.Text(), HasSubstr(std::string("Template Prefabs/Test: ") + c.logged)) << c.fault;
    }
}

// Lists nested `depth` deep, built without parsing, so it can be deeper than any read text.
JsonValue Nested(std::size_t depth) {
    JsonValue value = JsonValue::array();
    for (std::size_t level = 1; level < depth; ++level) {
        JsonValue outer = JsonValue::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST_F(TemplateBuilderTest, StructureErrorsWroteOutTheWholeValue) {
    JsonValue deepChild = {{"name", "Root"}, {"children", JsonValue::array()}};
    deepChild["children"].push_back(Nested(100'000));
    JsonValue childrenObject = {{"name", "Root"}, {"children", JsonValue::object()}};
    childrenObject["children"]["a"] = Nested(100'000);
    JsonValue componentsObject = {{"name", "Root"}, {"components", JsonValue::object()}};
    componentsObject["components"]["a"] = Nested(100'000);
    // Not const, because the loop moves each node into its template instead of copying a value
    // nested 100'000 deep.
    struct {
        const char* fault;
        JsonValue node;
        const char* error;
    } cases[] = {
        {"a child that is a deep list", std::move(deepChild), "expected an object, got a list of 1 element"},
        {"children that are an object", std::move(childrenObject),
         "expected a list of children, got an object of 1 member"},
        {"components that are an object", std::move(componentsObject),
         "expected a list of components, got an object of 1 member"},
    };
    for (auto& c : cases) {
        TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
        const auto source = Template::FromJson(std::move(c.node), "Prefabs/Test");
        ASSERT_NE(builder.Instantiate(*source, engine->scene().Root()), nullptr) << c.fault;
        // Compares the complete list: one error, whose text gives the size of the outermost value
        // alone.
        EXPECT_EQ(builder.Errors(), std::vector<std::string>{c.error}) << c.fault;
    }
}

TEST_F(TemplateBuilderTest, NumbersBeyondAnIntFieldSaturate) {
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    // 3000000000 is above the largest 32-bit int, 2147483647, so it becomes that, and its negative
    // becomes the least int. 18446744073709551615 is the largest unsigned 64-bit number, which a
    // plain cast would usually turn into -1. Fractions are cut towards zero, so -2.9 gives -2 and
    // not -3.
    const struct {
        const char* number;
        int count;
    } cases[] = {
        {"1e20", intMax},
        {"-1e20", intMin},
        {"3000000000", intMax},
        {"-3000000000", intMin},
        {"18446744073709551615", intMax},
        {"2.9", 2},
        {"-2.9", -2},
    };
    for (const auto& c : cases) {
        TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
        Object* root = BuildText(
            std::string(R"({"components": [{"type": "Panel", "count": )") + c.number + "}]}", builder);
        ASSERT_NE(root, nullptr) << c.number;
        EXPECT_EQ(root->GetComponent<Panel>()->count, c.count) << c.number;
    }
}

TEST_F(TemplateBuilderTest, ANodeThatFailsIsLoggedWithItsTemplatePathAndSkipped) {
    // In the first case the failing node also holds a reference to its own child Title, which has
    // to go together with the node. In the second the failure lies in the overrides, and the whole
    // nested object is dropped. When the root fails, nothing is left to return and the result is
    // null.
    const struct {
        const char* where;
        const char* text;
        bool rootBuilt;
    } cases[] = {
        {"a child with a reference into itself and children",
         R"({"name": "Root", "children": [
              {"name": "Bad", "components": [{"type": "Panel", "title": {"ref": "Bad/Title"}},
                                             {"type": "Thrower", "fail": 1}],
               "children": [{"name": "Title", "components": [{"type": "Label"}]}]},
              {"name": "Good"}]})",
         true},
        {"the overrides of a nested template",
         R"({"name": "Root", "children": [
              {"template": "Prefabs/Popup", "name": "Bad", "components": [{"type": "Thrower", "fail": 1}]},
              {"name": "Good"}]})",
         true},
        {"the root", R"({"name": "Bad", "components": [{"type": "Thrower", "fail": 1}],
                         "children": [{"name": "Good"}]})",
         false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
        Object* root = nullptr;
        EXPECT_NO_THROW(root = BuildText(c.text, builder)) << c.where;
        EXPECT_EQ(root != nullptr, c.rootBuilt) << c.where;
        if (root != nullptr) {
            EXPECT_EQ(root->Find("Bad"), nullptr) << c.where;
            EXPECT_NE(root->Find("Good"), nullptr) << c.where;
        }
        // Searches the scene and not the returned root, so a half-built Bad left elsewhere would
        // be found, even when the root is null.
        EXPECT_EQ(engine->scene().FindObject("Bad", true), nullptr) << c.where;
        EXPECT_THAT(log.Text(), HasSubstr("Template Prefabs/Test: Bad was skipped: the reader gave up"))
            << c.where;
        // Runs the engine over the scene after the node is gone, so that anything still tied to it
        // would come up here.
        engine->Frame();
    }
}

TEST_F(TemplateBuilderTest, ATemplateAlreadyBeingBuiltIsRefused) {
    // A refused child still leaves one object in its place. Loop gives its root and one such
    // child, 2; Twice its root and two of them, 3; Ping gives Ping, Pong and the refused child
    // inside Pong, 3. The message starts with the template that holds the refused child, so the
    // last one begins with Pong although Ping was asked for.
    const struct {
        const char* path;
        std::size_t objects;
        const char* logged;
    } cases[] = {
        {"Prefabs/Loop", 2, "Template Prefabs/Loop: Prefabs/Loop contains itself"},
        {"Prefabs/Twice", 3, "Template Prefabs/Twice: Prefabs/Twice contains itself"},
        {"Prefabs/Ping", 3, "Template Prefabs/Pong: Prefabs/Ping contains itself"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Objects from earlier cases stay in the scene, so the difference is what counts.
        const std::size_t before = engine->scene().ObjectCount();
        ASSERT_NE((*engine)->Instantiate(c.path), nullptr) << c.path;
        EXPECT_EQ(engine->scene().ObjectCount() - before, c.objects) << c.path;
        EXPECT_THAT(log.Text(), HasSubstr(c.logged)) << c.path;
    }
}

TEST_F(TemplateBuilderTest, ObjectsNestedTooDeepAreRefused) {
    std::string text = R"({"name": "N"})";
    // Wraps one object 2 * maxDepth times, which makes 2 * maxDepth + 1 levels. The root is at
    // depth 0 and depth maxDepth is still built, so maxDepth + 1 objects appear. The first object
    // refused takes the rest of the chain with it, hence a single error.
    for (int level = 0; level < 2 * TemplateBuilder::maxDepth; ++level) {
        text = R"({"name": "N", "children": [)" + text + "]}";
    }
    LogCapture log;
    TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
    const std::size_t before = engine->scene().ObjectCount();
    ASSERT_NE(BuildText(text, builder), nullptr);
    EXPECT_EQ(engine->scene().ObjectCount() - before,
              static_cast<std::size_t>(TemplateBuilder::maxDepth) + 1);
    EXPECT_THAT(log.Text(),
                HasSubstr("objects nest deeper than " + std::to_string(TemplateBuilder::maxDepth)));
    EXPECT_EQ(builder.Errors().size(), 1u);
}

TEST_F(TemplateBuilderTest, ReferencesToMissingTargetsAreLoggedAndLeftEmpty) {
    // The dot finds the root, but the root has no Label: for a Ref to a component, finding the
    // object is not enough. A reference of the wrong shape is reported as such and not as a
    // missing target.
    const struct {
        const char* field;
        const char* logged;
    } cases[] = {
        {R"("progress": {"ref": "Nowhere"})", "reference to missing object Nowhere"},
        {R"("title": {"ref": "Nowhere"})", "reference to missing component at Nowhere"},
        {R"("title": {"ref": "."})", "reference to missing component at ."},
        {R"("progress": "Nowhere")", "expected {\"ref\": path}, got \"Nowhere\""},
        {R"("title": {"ref": 5})", "expected {\"ref\": path}, got an object of 1 member"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        TemplateBuilder builder((*engine)->GetResources(), ComponentRegistry::Global());
        Object* root =
            BuildText(std::string(R"({"components": [{"type": "Panel", )") + c.field + "}]}", builder);
        ASSERT_NE(root, nullptr) << c.field;
        const auto* panel = root->GetComponent<Panel>();
        EXPECT_EQ(panel->progress.Get(), nullptr) << c.field;
        EXPECT_EQ(panel->title.Get(), nullptr) << c.field;
        // The one error is the reference; the node's missing name adds none.
        EXPECT_EQ(builder.Errors().size(), 1u) << c.field;
        EXPECT_THAT(log.Text(), HasSubstr(c.logged)) << c.field;
    }
}

TEST_F(TemplateBuilderTest, MissingTemplateIsNone) {
    EXPECT_EQ((*engine)->Instantiate("Prefabs/Nothing"), nullptr);
}

} // namespace
