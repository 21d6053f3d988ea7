/*
 * Checks the board variant of the recycling list: timed stepping, removing and refilling cells,
 * and cascades that bring items in from above. MakeBoard builds a list and records each data index
 * update in `told`; tests then compare the order of the item objects before and after an
 * operation. Order changes at once, while positions catch up through tweens, so tests check the
 * order first, step the clock, and only then compare positions. Invalid requests must leave both
 * the order and `told` untouched.
 */
#include "app/widgets/FixCountScollPro.h"
#include "engine/json/Json.h"

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenSystem.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Vector2;
using engine::testing::UiFixture;
using Aspect = FixCountScorll::FixCountScorllAspect;

namespace {

// A board of 7 cells of 100 units, or a row of 5, centred at (600, 400).
class FixCountScollProTest : public ::testing::Test {
protected:
    // Added before any board exists, because the slides and falls in these tests advance with this
    // system and the engine's clock.
    FixCountScollProTest() { ui.engine->AddSystem<engine::TweenSystem>(ui.engine->GetClock()); }

    FixCountScollPro* MakeBoard(Aspect aspect = Aspect::vertical) {
        // The list holds enough items to cover its area plus one spare: 600 / 100 + 1 = 7 cells,
        // or 400 / 100 + 1 = 5 in a row.
        const Vector2 active = aspect == Aspect::vertical ? Vector2{100, 600} : Vector2{400, 100};
        engine::Object* object = ui.Box("Board", {600, 400}, active, nullptr, false);
        auto* board = object->AddComponent<FixCountScollPro>();
        board->aspect = aspect;
        board->activeSize = active;
        board->childSize = {100, 100};
        board->childPrefab = engine::Template::FromJson({{"name", "Cell"}, {"rect", {{"size", {100, 100}}}}},
                                                        "Prefabs/Test/Cell");
        board->InitFixCountScorll();
        // Set after the build, so updates raised while building cannot end up in `told`.
        board->onUpdateChildItemDataIndex = engine::Callback<int, engine::Object*>::Closure(
            nullptr, [this](int data, engine::Object* object) {
                told.push_back({data, object});
            });
        return board;
    }
    // A snapshot in slot order. It holds the scene objects rather than the items, so it shows
    // where each object went even though the list rearranges its own entries.
    std::vector<engine::Object*> Objects(const FixCountScollPro& board) const {
        std::vector<engine::Object*> objects;
        for (const auto& item : board.childItems()) {
            objects.push_back(item->item.Get());
        }
        return objects;
    }
    static void ExpectOnSlots(const FixCountScollPro& board) {
        for (const auto& item : board.childItems()) {
            EXPECT_NEAR(item->position().x, board.SlotPosition(item->posIndex).x, 1e-3);
            EXPECT_NEAR(item->position().y, board.SlotPosition(item->posIndex).y, 1e-3);
        }
    }

    UiFixture ui;
    std::vector<std::pair<int, engine::Object*>> told;
};

TEST_F(FixCountScollProTest, SteppedMoveSlidesTheColumnDownOneItemPerStep) {
    FixCountScollPro* board = MakeBoard();
    ASSERT_EQ(board->childCount(), 7);
    // Three steps in 1.5 s take 0.5 s each. A step recycles first and slides afterwards, which is
    // why the front data index is already -1 before any time has passed.
    board->Move(3, 1.5f);
    EXPECT_TRUE(board->IsMoving());
    EXPECT_EQ(board->childItems().front()->dataIndex, -1);
    // Halfway through the first step the column has slid half an item.
    ui.engine->StepSeconds(0.25, 0.02);
    // Entry 1 is the former first item, now heading for slot 1 from 100 units above. A 0.02 s tick
    // is worth 4 units, and 0.25 s is not a whole number of ticks, so the item may be 2 units off
    // the midpoint.
    EXPECT_NEAR(board->childItems()[1]->position().y, board->SlotPosition(1).y + 50, 2.5);
    ui.engine->StepSeconds(0.26, 0.02);
    // At 0.51 s the first step is over and the second has already recycled its item: two steps
    // left, front index -2.
    EXPECT_EQ(board->StepsLeft(), 2);
    EXPECT_EQ(board->childItems().front()->dataIndex, -2);
    ui.engine->StepSeconds(1.0, 0.02);
    EXPECT_FALSE(board->IsMoving());
    EXPECT_EQ(board->childItems().front()->dataIndex, -3);
    ExpectOnSlots(*board);
}

TEST_F(FixCountScollProTest, MoveOfNoStepsRecyclesOneItemWithoutDividing) {
    const struct {
        Aspect aspect;
        int steps;
        int firstData;
    } cases[] = {
        // A vertical list recycles towards its end for no steps, a horizontal one towards its start.
        {Aspect::vertical, 0, 1},
        {Aspect::vertical, -2, 1},
        {Aspect::horizontal, 0, -1},
        {Aspect::horizontal, -5, -1},
    };
    for (const auto& c : cases) {
        FixCountScollPro* board = MakeBoard(c.aspect);
        board->Move(c.steps, 1.0f);
        EXPECT_FALSE(board->IsMoving());
        EXPECT_EQ(board->childItems().front()->dataIndex, c.firstData);
        ui.engine->StepSeconds(0.5, 0.02);
        EXPECT_EQ(board->childItems().front()->dataIndex, c.firstData) << "no later steps";
        for (const auto& item : board->childItems()) {
            // A duration divided by zero steps would show up here as an infinite or NaN position.
            EXPECT_TRUE(std::isfinite(item->position().y));
        }
        ui.engine.scene().Destroy(&board->Owner());
        ui.Frame();
    }
}

TEST_F(FixCountScollProTest, HorizontalStepsRecycleWithoutSliding) {
    FixCountScollPro* board = MakeBoard(Aspect::horizontal);
    // Two steps of 0.2 s: the first recycles by 0.1 s and the second by 0.5 s. A positive count
    // moves the data forwards here, the opposite of a vertical board.
    board->Move(2, 0.4f);
    ui.engine->StepSeconds(0.1, 0.02);
    EXPECT_EQ(board->childItems().front()->dataIndex, 1);
    ui.engine->StepSeconds(0.4, 0.02);
    EXPECT_EQ(board->childItems().front()->dataIndex, 2);
    EXPECT_FALSE(board->IsMoving());
}

TEST_F(FixCountScollProTest, StopMoveEndsTheRunOnTheSlots) {
    FixCountScollPro* board = MakeBoard();
    board->Move(4, 2.0f);
    // 0.2 s is inside the first 0.5 s step, so the items are between slots when the run is
    // stopped.
    ui.engine->StepSeconds(0.2, 0.02);
    board->StopMove(true);
    EXPECT_FALSE(board->IsMoving());
    ExpectOnSlots(*board);
}

TEST_F(FixCountScollProTest, RefillLetsItemsFallIntoTheGapsAndDropsTheRemovedOnesFromAbove) {
    FixCountScollPro* board = MakeBoard();
    const std::vector<engine::Object*> before = Objects(*board);
    board->RemoveCantanerChild(4);
    board->RemoveCantanerChild(5);
    board->ReFillCantaner(0.1f);
    const std::vector<engine::Object*> after = Objects(*board);
    // The two removed objects come in from above; the ones above the gap fall two cells.
    EXPECT_EQ(after, (std::vector<engine::Object*>{before[4], before[5], before[0], before[1], before[2],
                                                   before[3], before[6]}));
    // The incoming objects are stacked above the top cell, 200 and 100 units up, so they too fall
    // exactly two cells and keep their spacing.
    EXPECT_NEAR(after[0]->WorldPosition().y, board->Contaners()[0].position.y + 200, 1e-3);
    EXPECT_NEAR(after[1]->WorldPosition().y, board->Contaners()[0].position.y + 100, 1e-3);
    ASSERT_EQ(told.size(), 2u);
    // Both refilled items are announced with data index 0, in the order of their new cells; the
    // handler can tell them apart only by the object.
    EXPECT_EQ(told[0], std::make_pair(0, before[4]));
    EXPECT_EQ(told[1], std::make_pair(0, before[5]));
    // The 0.1 is the time per cell: a fall of two cells is still going at 0.1 s and has landed by
    // 0.22 s.
    ui.engine->StepSeconds(0.1, 0.02);
    EXPECT_GT(after[2]->WorldPosition().y, board->Contaners()[2].position.y + 1) << "still falling";
    ui.engine->StepSeconds(0.12, 0.02);
    for (std::size_t cell = 0; cell < board->Contaners().size(); ++cell) {
        // Cells and items are two views of the same order and must agree after a refill, or the
        // next removal would pick the wrong item.
        EXPECT_EQ(board->Contaners()[cell].child, board->childItems()[cell]);
        EXPECT_NEAR(after[cell]->WorldPosition().y, board->Contaners()[cell].position.y, 1e-3) << cell;
    }
}

TEST_F(FixCountScollProTest, RemovingACellOutsideTheBoardIsIgnored) {
    // 7 is one past the last cell. With nothing removed, the refill must also do nothing.
    for (const int index : {-1, -100, 7, 1000}) {
        FixCountScollPro* board = MakeBoard();
        const std::vector<engine::Object*> before = Objects(*board);
        board->RemoveCantanerChild(index);
        board->ReFillCantaner(0.1f);
        EXPECT_EQ(Objects(*board), before) << index;
        EXPECT_TRUE(told.empty());
        ui.engine.scene().Destroy(&board->Owner());
        ui.Frame();
    }
}

TEST_F(FixCountScollProTest, CascadesBringItemsInFromAbove) {
    FixCountScollPro* board = MakeBoard();
    const std::vector<engine::Object*> before = Objects(*board);
    // Items 2 to 4 move to the front in their order, 0 and 1 shift down behind them, and 5 and 6
    // stay. The three moved items (4 - 2 + 1) each raise one update.
    board->MoveTo(2, 4, 0.2f);
    EXPECT_EQ(Objects(*board), (std::vector<engine::Object*>{before[2], before[3], before[4], before[0],
                                                             before[1], before[5], before[6]}));
    EXPECT_EQ(told.size(), 3u);
    ui.engine->StepSeconds(0.25, 0.02);
    ExpectOnSlots(*board);

    told.clear();
    const std::vector<engine::Object*> cascaded = Objects(*board);
    // The item after index 0 comes in at the top and the old first item takes its place, so one
    // update is raised.
    board->MoveToNextItem(0, 0.2f);
    EXPECT_EQ(Objects(*board)[0], cascaded[1]);
    EXPECT_EQ(Objects(*board)[1], cascaded[0]);
    ASSERT_EQ(told.size(), 1u);
    ui.engine->StepSeconds(0.25, 0.02);
    ExpectOnSlots(*board);
}

TEST_F(FixCountScollProTest, CascadesOutsideTheListAreIgnored) {
    FixCountScollPro* board = MakeBoard();
    const std::vector<engine::Object*> before = Objects(*board);
    const struct {
        int start;
        // Equal ends, reversed ends, a start below zero and a target one past the end.
        int target;
    } cascades[] = {{3, 3}, {4, 2}, {-1, 2}, {2, 7}};
    for (const auto& c : cascades) {
        board->MoveTo(c.start, c.target, 0.1f);
    }
    // 6 is a valid index but the last of seven, so it has no next item to bring in.
    for (const int index : {-2, 6, 50}) {
        board->MoveToNextItem(index, 0.1f);
    }
    EXPECT_EQ(Objects(*board), before);
    EXPECT_TRUE(told.empty());
}

} // namespace
