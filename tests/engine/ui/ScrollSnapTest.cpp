/*
 * Checks a list that scrolls page by page: the size of its pages, where a drag settles, jumps to a
 * given page, and a page added later. The fixture puts three pages into a content object, adds a
 * horizontal ScrollRect and then a ScrollSnap to the list, and runs one frame so that the pages
 * are laid out before a test reads them. A page fills the view when its centre is at x 400, and
 * Settle runs enough frames for the easing to finish.
 */
#include "engine/ui/ScrollSnap.h"
#include "support/UiFixture.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Three pages in a 400 x 300 list centred at (400, 300).
class ScrollSnapTest : public ::testing::Test {
protected:
    ScrollSnapTest() {
        Object* list = ui.Box("Pages", {400, 300}, {400, 300});
        Object* content = ui.Box("Content", {}, {}, list, false);
        RectTransform& rect = *content->Rect();
        // The content is as high as the list and hangs from its left edge, so with the pivot on
        // the left it grows to the right as pages widen it.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {0, 1};
        rect.pivot = {0, 0.5f};
        for (const char* name : {"Page1", "Page2", "Page3"}) {
            // The starting size differs from the view's on purpose, so that 400 x 300 can only
            // come from the snapping component.
            ui.Box(name, {}, {10, 10}, content);
        }
        auto* scroll = list->AddComponent<ScrollRect>();
        scroll->content = Ref<Object>(content);
        scroll->vertical = false;
        snap = list->AddComponent<ScrollSnap>();
        snap->onPageChanged.Subscribe(Callback<int>::Closure(nullptr, [this](int p) { pages.push_back(p); }));
        ui.Frame();
    }

    // Pages count from 0 in child order, so page 0 is the object named Page1.
    float PageCentreX(int page) const {
        return snap->Owner().Find("Content")->Child(static_cast<std::size_t>(page))->WorldPosition().x;
    }
    void Settle() { ui.Frame(30); }

    std::vector<int> pages; // before the engine, which may report to it while closing
    UiFixture ui;
    ScrollSnap* snap = nullptr;
};

TEST_F(ScrollSnapTest, PagesTakeTheViewSizeSideBySide) {
    ASSERT_EQ(snap->PageCount(), 3);
    const Object* second = snap->Owner().Find("Content/Page2");
    EXPECT_EQ(second->RectSize(), (Vector2{400, 300}));
    EXPECT_FLOAT_EQ(PageCentreX(0), 400);
    EXPECT_FLOAT_EQ(PageCentreX(1), 800);
}

TEST_F(ScrollSnapTest, DragEndsOnTheNearestPageOrTheNextOneWhenSwiped) {
    struct Case {
        const char* name;
        float dragX;
        int page;
    };
    const Case cases[] = {
        {"short drag springs back", -30, 0},
        {"swipe to the next page", -60, 1},
        {"past half a page", -260, 2},
        {"swipe past the last page", -100, 2},
        {"swipe back", 80, 1},
    };
    // Each case goes on from the page where the last one ended, so their order matters: 0, 1, 2,
    // 2, 1. Dragging by 30 is too short for a swipe and 60 is enough; 260 is also more than half
    // of the 400 wide page.
    for (const Case& c : cases) {
        ui.Drag({400, 300}, {c.dragX, 0});
        Settle();
        EXPECT_EQ(snap->CurrentPage(), c.page) << c.name;
        EXPECT_NEAR(PageCentreX(c.page), 400, 0.05) << c.name << ": the page fills the view";
        EXPECT_FALSE(snap->IsSnapping()) << c.name;
    }
    // Five drags give three reports, because springing back and swiping past the end leave the
    // page unchanged.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1})) << "only real changes are reported";
}

TEST_F(ScrollSnapTest, GoToPageEasesThereAndClampsToThePagesThereAre) {
    snap->GoToPage(2);
    // The current page changes with the call itself, before the content has moved.
    EXPECT_EQ(snap->CurrentPage(), 2);
    ui.Frame();
    EXPECT_GT(PageCentreX(2), 400) << "eases rather than jumps";
    Settle();
    EXPECT_NEAR(PageCentreX(2), 400, 0.05);
    // 9 becomes 2, which is already the current page and so is not reported; -1 becomes 0 and is.
    snap->GoToPage(9);
    snap->GoToPage(-1);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(pages, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnapTest, AddedPageBecomesTheLast) {
    Object* extra = ui.engine.scene().CreateObject("Page4");
    snap->AddPage(*extra);
    // The page counts at once, without a frame in between, so GoToPage(3) is not cut back to 2.
    EXPECT_EQ(snap->PageCount(), 4);
    snap->GoToPage(3);
    Settle();
    EXPECT_NEAR(extra->WorldPosition().x, 400, 0.05);
}

} // namespace
