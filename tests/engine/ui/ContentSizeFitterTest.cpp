/*
 * Checks that a fitter sizes an object to what its content prefers, whether that comes from a
 * layout group, a text or an image, and leaves an axis without a fit mode alone. The layout is
 * rebuilt directly from the scene root, without running a frame.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(ContentSizeFitter, ScrollContentGrowsWithItsRowsThenTheRowsArePlaced) {
    TestEngine engine;
    Object* content = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Content", {300, 10});
    content->Rect()->anchorMin = {0, 1};
    content->Rect()->anchorMax = {1, 1}; // stretched across: the width follows the parent
    content->Rect()->sizeDelta = {0, 10};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {0, 0, 5, 5};
    // Keeps the rows at their own 50 units, on which the sums below rest.
    column->childForceExpandHeight = false;
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    std::vector<Object*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(MakeRect(engine.scene(), content, "Row" + std::to_string(i), {300, 50}));
    }
    LayoutGroup::RebuildLayout(engine.scene().Root());
    EXPECT_FLOAT_EQ(content->RectSize().y, 4 * 50 + 3 * 10 + 10);
    EXPECT_FLOAT_EQ(content->RectSize().x, 1334) << "the unfitted axis is left alone";
    // Taken after the rebuild, so the last row is measured from the top of the grown content. Rows
    // placed against the old height of 10 would miss it.
    const float contentTop = content->TransformPoint(content->RectMin()).y + content->RectSize().y;
    EXPECT_FLOAT_EQ(rows[3]->TransformPoint(rows[3]->RectMin()).y, contentTop - 5 - 4 * 50 - 3 * 10);
}

TEST(ContentSizeFitter, TextAndImageGiveTheirOwnSize) {
    // Declared before the engine, which takes its path, and therefore destroyed after it.
    FontFolder folder;
    TestEngine engine(folder.path);
    Object* canvas = MakeCanvas(engine.scene());
    Object* label = MakeRect(engine.scene(), canvas, "Label", {10, 10});
    auto* text = label->AddComponent<Text>();
    text->text = "Royal Flush";
    // Without wrapping, the preferred width is that of the whole line and doesn't depend on the
    // 10-unit rectangle.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* labelFitter = label->AddComponent<ContentSizeFitter>();
    labelFitter->horizontalFit = labelFitter->verticalFit = FitMode::PreferredSize;
    Object* picture = MakeRect(engine.scene(), canvas, "Picture", {10, 10});
    picture->AddComponent<Image>()->sprite = MakeSprite(64, 32, {255, 255, 255, 255});
    picture->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    LayoutGroup::RebuildLayout(engine.scene().Root());
    EXPECT_EQ(label->RectSize(), text->PreferredSize());
    EXPECT_GT(label->RectSize().x, 50);
    // Just the horizontal axis is fitted, so the sprite's 64 replaces the width and the height
    // stays 10, not 32.
    EXPECT_EQ(picture->RectSize(), (Vector2{64, 10}));
}
