#include "engine/ui/RectMask.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// A canvas at scale 1 (1334 x 750 screen) with a view of 200 x 100 centred at (667, 375)
// and, inside it, a list item reaching 150 beyond the view's right edge.
struct ScrollView {
    explicit ScrollView(Scene& scene)
        : view(MakeRect(scene, MakeCanvas(scene), "View", {200, 100})),
          item(MakeRect(scene, view, "Item", {300, 50}, {100, 0})) {
        view->AddComponent<RectMask>();
        image = item->AddComponent<Image>();
    }
    Object* view;
    Object* item;
    Image* image;
};

} // namespace

TEST(RectMask, ClipsDrawingToTheCommonPartOfEveryMaskAbove) {
    TestEngine engine;
    ScrollView scroll(engine.scene());
    EXPECT_EQ(RectMask::ClipArea(*scroll.item), (FloatRect{567, 325, 200, 100}));

    Object* inner = MakeRect(engine.scene(), scroll.item, "Inner", {100, 100}, {100, 0});
    inner->AddComponent<RectMask>();
    inner->AddComponent<Image>();
    // The item spans x 617..917; the inner mask 767..867 lies wholly outside the view (567..767).
    const auto nested = RectMask::ClipArea(*inner);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->IsEmpty());

    DrawList list;
    RenderSystem::BuildDrawList(engine.scene(), list);
    ASSERT_EQ(list.Commands().size(), 1u) << "the wholly clipped image is left out";
    EXPECT_EQ(list.Commands()[0].clip, (FloatRect{567, 325, 200, 100}));

    scroll.view->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_FALSE(RectMask::ClipArea(*scroll.item));
}

TEST(RectMask, WhatIsClippedAwayCannotBeHit) {
    TestEngine engine;
    ScrollView scroll(engine.scene());
    EXPECT_TRUE(scroll.image->HitTest({700, 375}));
    EXPECT_FALSE(scroll.image->HitTest({850, 375})) << "on the item but outside the view";
    scroll.view->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(scroll.image->HitTest({850, 375}));
}
