/*
 * Loads a prefab written as JSON and checks that its values arrive in the fields of the UI
 * components. The component types are registered, a sprite and the prefab are written to a folder,
 * and an engine is started on that folder. A builder then instantiates the template under the
 * scene's root, and the test looks up the children by name to read their fields back.
 */
#include "engine/ui/RegisterUiComponents.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(RegisterUiComponents, TemplatesSetEveryKindOfField) {
    // This has to come before the prefab is instantiated: the builder finds the component types
    // named in the JSON through the global registry.
    RegisterUiComponents();
    FontFolder folder;
    // The file has the .png ending, while the prefab names the same sprite without it.
    WritePng(folder, "Sprite/UI/panel.png", FilledSurface(8, 8, {255, 255, 255, 255}).get());
    // Enum fields are given as numbers, which the checks below compare with named values:
    // imageType 2 is Filled, and constraint 1 is FixedColumnCount. Renumbering such an enum would
    // change what a prefab means. Since "type" already names the component, the image's own type
    // goes under "imageType".
    folder.Write("Prefabs/Widgets.prefab", R"({
      "name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 2},
                                       {"type": "CanvasScaler", "screenMatchMode": 0, "matchWidthOrHeight": 1}],
      "children": [
        {"name": "Panel", "rect": {"size": [100, 50]},
         "components": [{"type": "Image", "sprite": "Sprite/UI/panel", "imageType": 2, "fillMethod": 0,
                         "fillAmount": 0.5, "fillOrigin": 1, "color": "#FF000080", "raycastTarget": false},
                        {"type": "HorizontalLayoutGroup", "spacing": 4, "padding": [1, 2, 3, 4],
                         "childAlignment": 4, "childControlWidth": true},
                        {"type": "ContentSizeFitter", "horizontalFit": 1},
                        {"type": "RectMask"}, {"type": "CanvasGroup", "alpha": 0.5}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Bet", "fontSize": 30,
                                          "font": "Fonts/DejaVuSans-Bold", "horizontalOverflow": 1,
                                          "resizeTextForBestFit": true}]},
        {"name": "Grid", "components": [{"type": "GridLayoutGroup", "cellSize": [40, 60], "spacing": [2, 3],
                                         "constraint": 1, "constraintCount": 5}]},
        {"name": "Chart", "components": [{"type": "LineRenderer", "positions": [[0, 0], [5, 6]],
                                          "width": 3, "useWorldSpace": false}]},
        {"name": "Column", "components": [{"type": "VerticalLayoutGroup", "spacing": 7}]}
      ]})");
    TestEngine engine(folder.path);
    TemplateBuilder builder(engine->GetResources(), ComponentRegistry::Global());
    Object* root =
        builder.Instantiate(*engine->GetResources().Load<Template>("Prefabs/Widgets"), engine.scene().Root());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(builder.Errors().empty()) << builder.Errors().front();

    const auto* image = root->Find("Panel")->GetComponent<Image>();
    // The sprite's name is just the last part of its path.
    EXPECT_EQ(image->SpriteName(), "panel");
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_EQ(image->fillOrigin, 1);
    EXPECT_FALSE(image->raycastTarget);
    // The array fills the offsets in the order left, right, top, bottom. Four different values
    // make a swapped pair show up.
    EXPECT_EQ(root->Find("Panel")->GetComponent<HorizontalLayoutGroup>()->padding, (RectOffset{1, 2, 3, 4}));
    const auto* text = root->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(text->font->Path(), "Fonts/DejaVuSans-Bold");
    EXPECT_EQ(text->horizontalOverflow, HorizontalWrapMode::Overflow);
    EXPECT_EQ(root->Find("Grid")->GetComponent<GridLayoutGroup>()->constraint,
              GridConstraint::FixedColumnCount);
    EXPECT_EQ(root->Find("Chart")->GetComponent<LineRenderer>()->positions.size(), 2u);
}
