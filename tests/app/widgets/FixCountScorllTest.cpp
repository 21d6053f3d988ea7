/*
 * Checks a list that shows endless data with a fixed number of item objects. Building it lays out
 * just enough items to cover the area plus one spare; Move shifts them all and, once an edge is
 * passed, takes the item from one end to the other with a new data index. The tests follow that
 * order: sizes and slots, refusal to build on bad sizes, recycling in each direction, then items
 * that are frozen or destroyed. Data indices are free to run negative, while position indices keep
 * matching the order of the list.
 */
#include "app/widgets/FixCountScorll.h"
#include "engine/json/Json.h"

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using engine::Vector2;
using engine::testing::LogCapture;
using engine::testing::UiFixture;
using Aspect = FixCountScorll::FixCountScorllAspect;

namespace {

std::shared_ptr<const engine::Template> ItemTemplate(Vector2 size = {100, 120}) {
    return engine::Template::FromJson({{"name", "Item"}, {"rect", {{"size", {size.x, size.y}}}}},
                                      "Prefabs/Test/Item");
}

// A list centred at (600, 400) on a canvas whose world space is screen pixels.
class FixCountScorllTest : public ::testing::Test {
protected:
    // Returns the list unbuilt, so a test can set callbacks or other options before calling
    // InitFixCountScorll.
    FixCountScorll* MakeList(Aspect aspect, Vector2 active, Vector2 child) {
        engine::Object* object = ui.Box("List", {600, 400}, active, nullptr, false);
        auto* list = object->AddComponent<FixCountScorll>();
        list->aspect = aspect;
        list->activeSize = active;
        list->childSize = child;
        list->childPrefab = ItemTemplate(child);
        return list;
    }
    static std::vector<int> DataIndices(const FixCountScorll& list) {
        std::vector<int> indices;
        for (const auto& item : list.childItems()) {
            indices.push_back(item->dataIndex);
        }
        return indices;
    }

    UiFixture ui;
};

TEST_F(FixCountScorllTest, CoversTheAreaPlusOneItemOnItsSlots) {
    const struct {
        Aspect aspect;
        Vector2 active;
        Vector2 child;
        int count;
        Vector2 first;
        Vector2 last;
    } cases[] = {
        // 500 high with 120-unit items: slot centres top - 60, top - 180, ..., top - 660 (top 650).
        {Aspect::vertical, {200, 500}, {200, 120}, 6, {600, 590}, {600, -10}},
        {Aspect::vertical, {200, 480}, {200, 120}, 5, {600, 580}, {600, 100}},
        {Aspect::horizontal, {400, 100}, {100, 100}, 5, {450, 400}, {850, 400}},
        {Aspect::horizontal, {450, 100}, {100, 100}, 6, {425, 400}, {925, 400}},
    };
    for (const auto& c : cases) {
        FixCountScorll* list = MakeList(c.aspect, c.active, c.child);
        list->InitFixCountScorll();
        ASSERT_EQ(list->childCount(), c.count);
        ASSERT_EQ(list->childItems().size(), static_cast<std::size_t>(c.count));
        EXPECT_NEAR(list->childItems().front()->position().x, c.first.x, 1e-3);
        EXPECT_NEAR(list->childItems().front()->position().y, c.first.y, 1e-3);
        EXPECT_NEAR(list->childItems().back()->position().x, c.last.x, 1e-3);
        EXPECT_NEAR(list->childItems().back()->position().y, c.last.y, 1e-3);
        EXPECT_EQ(list->childItems().back()->item->Parent(), &list->Owner());
        // Each case removes its list and lets a frame pass before building the next one.
        ui.engine.scene().Destroy(&list->Owner());
        ui.Frame();
    }
}

TEST_F(FixCountScorllTest, ListWithoutPositiveSizesStaysUnbuiltAndSaysSo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Aspect aspect;
        Vector2 active;
        Vector2 child;
    } cases[] = {
        {Aspect::vertical, {200, 0}, {200, 120}},
        {Aspect::vertical, {200, -50}, {200, 120}},
        {Aspect::vertical, {200, 500}, {200, 0}},
        {Aspect::vertical, {200, 500}, {200, -1}},
        {Aspect::horizontal, {0, 100}, {100, 100}},
        {Aspect::horizontal, {400, 100}, {nan, 100}},
        // So small an item would need millions of copies.
        {Aspect::vertical, {200, 500}, {200, 1e-6f}},
    };
    for (const auto& c : cases) {
        // One capture per case, so the message found below was logged by this list and not by an
        // earlier one.
        LogCapture log;
        FixCountScorll* list = MakeList(c.aspect, c.active, c.child);
        int made = 0;
        // Set before the build, because a callback added afterwards would miss any item made
        // during it.
        list->onCreateChildItem = engine::Callback<int, int, engine::Object*>::Closure(
            nullptr, [&](int, int, engine::Object*) { ++made; });
        list->InitFixCountScorll();
        EXPECT_TRUE(list->childItems().empty());
        EXPECT_EQ(made, 0);
        EXPECT_EQ(list->Owner().ChildCount(), 0u);
        EXPECT_NE(log.Text().find("stays unbuilt"), std::string::npos);
        list->Move({0, 50}); // an unbuilt list ignores moves
        ui.engine.scene().Destroy(&list->Owner());
    }
}

TEST_F(FixCountScorllTest, AutoSizeMeasuresTheRectanglesWhenItFirstRuns) {
    engine::Object* object = ui.Box("List", {600, 400}, {300, 500}, nullptr, false);
    // The measured sizes include scale: 500 * 2 = 1000 for the area, and 100 * 2 = 200 for an
    // item, which inherits the list's scale. That gives 1000 / 200 + 1 = 6 items.
    object->SetLocalScale({1, 2});
    auto* list = object->AddComponent<FixCountScorll>();
    list->isAutoSize = true;
    list->childPrefab = ItemTemplate({300, 100});
    // There is no explicit build call: the frame both measures and builds.
    ui.Frame();
    EXPECT_FLOAT_EQ(list->activeSize.y, 1000);
    EXPECT_FLOAT_EQ(list->childSize.y, 200);
    EXPECT_EQ(list->childCount(), 6);
}

TEST_F(FixCountScorllTest, MovingPastAnEdgeRecyclesOneItemToTheOtherEnd) {
    const struct {
        Aspect aspect;
        Vector2 distance;
        std::vector<int> dataAfter;
        // Where the recycled item lands, relative to its new neighbour.
        Vector2 besideNeighbour;
    } cases[] = {
        // Up until the last item's bottom edge rises above the bottom: the first goes below the
        // last with the next data index.
        {Aspect::vertical, {0, 230}, {1, 2, 3, 4, 5, 6}, {0, -120}},
        // Down: the last goes above the first with the one before.
        {Aspect::vertical, {0, -10}, {-1, 0, 1, 2, 3, 4}, {0, 120}},
        // Left: the first goes after the last.
        {Aspect::horizontal, {-110, 0}, {1, 2, 3, 4, 5}, {100, 0}},
        // Right: the last goes one item width left of the first.
        {Aspect::horizontal, {10, 0}, {-1, 0, 1, 2, 3}, {-100, 0}},
    };
    for (const auto& c : cases) {
        FixCountScorll* list = c.aspect == Aspect::vertical ? MakeList(c.aspect, {200, 500}, {200, 120})
                                                            : MakeList(c.aspect, {400, 100}, {100, 100});
        list->InitFixCountScorll();
        std::vector<int> told;
        list->onUpdateChildItemDataIndex = engine::Callback<int, engine::Object*>::Closure(
            nullptr, [&](int data, engine::Object*) { told.push_back(data); });
        list->Move(c.distance);
        EXPECT_EQ(DataIndices(*list), c.dataAfter);
        ASSERT_EQ(told.size(), 1u);
        // A positive first data index means that item 0 left the front, so the recycled item is
        // now at the back.
        const bool toEnd = c.dataAfter.front() > 0;
        const auto& items = list->childItems();
        const auto& moved = toEnd ? items.back() : items.front();
        const auto& neighbour = toEnd ? items[items.size() - 2] : items[1];
        // The callback has to carry the new data index, since the owner fills the reused object
        // from it.
        EXPECT_EQ(told.front(), moved->dataIndex);
        EXPECT_NEAR(moved->position().x - neighbour->position().x, c.besideNeighbour.x, 1e-3);
        EXPECT_NEAR(moved->position().y - neighbour->position().y, c.besideNeighbour.y, 1e-3);
        // Recycling renumbers the whole list. targetPos is the resting slot, not the current
        // place, so it matches SlotPosition even while the items are offset by the drag.
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->posIndex, static_cast<int>(i));
            EXPECT_EQ(items[i]->targetPos, list->SlotPosition(static_cast<int>(i)));
        }
        ui.engine.scene().Destroy(&list->Owner());
        ui.Frame();
    }
}

TEST_F(FixCountScorllTest, FarMoveRecyclesOneItemPerCallAndLaterMovesCloseTheGap) {
    FixCountScorll* list = MakeList(Aspect::vertical, {200, 500}, {200, 120});
    list->InitFixCountScorll();
    // The first item's top drops from 650 to 250, a gap of 400 that takes four items of 120 to
    // fill. This call supplies one, and the three zero moves below supply the rest: 250 + 480 =
    // 730.
    list->Move({0, -400});
    EXPECT_EQ(DataIndices(*list), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    for (int i = 0; i < 3; ++i) {
        list->Move({0, 0});
    }
    EXPECT_EQ(DataIndices(*list), (std::vector<int>{-4, -3, -2, -1, 0, 1}));
    // Data indices run below zero; the owner maps them onto its data.
    EXPECT_LT(list->childItems().front()->dataIndex, 0);
}

TEST_F(FixCountScorllTest, ListThatCannotMoveStaysWhereItIs) {
    FixCountScorll* list = MakeList(Aspect::vertical, {200, 500}, {200, 120});
    list->InitFixCountScorll();
    list->canMove = false;
    const Vector2 before = list->childItems().front()->position();
    // 300 is beyond the 220 that would recycle an item, so this shows that canMove stops both the
    // shift and the recycling.
    list->Move({0, 300});
    EXPECT_EQ(list->childItems().front()->position(), before);
    EXPECT_EQ(DataIndices(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FixCountScorllTest, DestroyedItemObjectLeavesAnInertItem) {
    FixCountScorll* list = MakeList(Aspect::vertical, {200, 500}, {200, 120});
    list->InitFixCountScorll();
    ui.engine.scene().Destroy(list->childItems()[2]->item.Get());
    ui.Frame();
    EXPECT_FALSE(list->childItems()[2]->item);
    // The entry keeps its slot in the list, and its position reads as (1, 1) once the object is
    // gone. Do not take that value for a real place.
    EXPECT_EQ(list->childItems()[2]->position(), Vector2::One());
    // Both calls walk over the dead entry and must skip it without dropping it from the list.
    list->Move({0, 130});
    list->FocusPos();
    EXPECT_EQ(list->childItems().size(), 6u);
}

TEST_F(FixCountScorllTest, FocusPosPutsEveryItemOnItsSlot) {
    FixCountScorll* list = MakeList(Aspect::horizontal, {400, 100}, {100, 100});
    list->InitFixCountScorll();
    // 30 is too short to recycle anything, so the items are merely off their slots and FocusPos
    // alone has to bring them back.
    list->Move({-30, 0});
    list->FocusPos();
    for (const auto& item : list->childItems()) {
        EXPECT_EQ(item->position(), list->SlotPosition(item->posIndex));
    }
}

} // namespace
