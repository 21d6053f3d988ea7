#include "engine/resources/TemplateBuilder.h"
#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TempFolder;
using engine::testing::TestEngine;

namespace {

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
    void Awake() override { seenAtAwake = title ? title->text : "(no title)"; }
};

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
    TemplateBuilderTest() {
        ComponentRegistry::Global().Register<Label>("Label");
        ComponentRegistry::Global().Register<Panel>("Panel");
        folder.Write("Prefabs/Panel.prefab", panelTemplate);
        folder.Write("Prefabs/Popup.prefab", popupTemplate);
        folder.Write("Prefabs/Broken.prefab", R"({"name": "B", "components": [{"type": "Nope"},
            {"type": "Label", "txt": "typo"}], "colour": 1})");
        folder.Write("Prefabs/Loop.prefab", R"({"name": "L", "children": [{"template": "Prefabs/Loop"}]})");
        engine = std::make_unique<TestEngine>(folder.path);
    }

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
        EXPECT_EQ(root->Find("Title")->GetComponent<Label>()->color, (Color{1, 0, 0, 128 / 255.0f}));
        EXPECT_FALSE(root->Find("Content")->ActiveSelf());
        EXPECT_EQ(root->Find("Content/Progress")->Rect()->anchoredPosition, (Vector2{7, 8}));
        Object* embedded = root->Find("Embedded");
        ASSERT_NE(embedded, nullptr);
        EXPECT_FALSE(embedded->ActiveSelf());
        EXPECT_NE(embedded->Find("Close"), nullptr);
        EXPECT_EQ(embedded->GetComponent<Label>()->text, "Popup");
    }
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

TEST_F(TemplateBuilderTest, MissingTemplateIsNone) {
    EXPECT_EQ((*engine)->Instantiate("Prefabs/Nothing"), nullptr);
}

} // namespace
