/*
 * Feeds simulated pointer input to the event system and checks which object receives which event.
 * Boxes on the fixture's canvas carry a Listener that writes to the fixture's log; the ui helpers
 * press, move, release and run frames, and Only picks one kind of event out of the log. The log is
 * declared before ui and so outlives the components that write to it. Table-driven tests empty the
 * log between cases but keep the scene, so a case starts from what the one before it left.
 */
#include "engine/events/EventSystem.h"
#include "support/UiFixture.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

using Log = std::vector<std::string>;

// Notes every pointer event it receives as "object:Event".
class Listener final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // The sink must not be null, as Note writes to it unchecked, and it has to outlive the
    // component.
    explicit Listener(Log* sink) : log(sink) {}

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note("Click");
        lastButton = e.button;
    }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("BeginDrag");
        // Keeps the point of the press, which lies before the point where the movement was
        // recognised as a drag.
        dragStart = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        Note("Drag");
        // Adds up the deltas, so that a lost or repeated one shows in the total.
        dragTravel += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

    // Starts at a value that is no button, so a click that did not arrive cannot pass for button
    // 0.
    int lastButton = -1;
    Vector2 dragStart;
    Vector2 dragTravel;

private:
    void Note(const char* what) { log->push_back(Owner().Name() + ":" + what); }
    Log* log;
};

// Only clicks: a handler that the press alone does not claim.
class ClickCounter final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Closes its own object when clicked, as a screen's close button does.
class Closer final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { GetScene().Destroy(&Owner()); }
};

// Compares endings, so "Drag" also keeps BeginDrag and EndDrag. The order of the entries is
// preserved.
Log Only(const Log& log, const std::string& suffix) {
    Log kept;
    for (const auto& entry : log) {
        if (entry.ends_with(suffix)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

class EventSystemTest : public ::testing::Test {
protected:
    Log log;
    UiFixture ui;

    // With a parent, the centre counts from the parent's lowest corner. In a button covering 50 to
    // 150, a centre of {50, 50} lies at {100, 100} on the screen.
    Object* ListeningBox(const std::string& name, Vector2 centre, Vector2 size = {100, 100},
                         Object* parent = nullptr) {
        Object* box = ui.Box(name, centre, size, parent);
        box->AddComponent<Listener>(&log);
        return box;
    }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    ListeningBox("A", {100, 100});
    ListeningBox("B", {300, 100});
    struct Case {
        const char* name;
        Vector2 press, release;
        Log clicks;
    };
    // A covers 50 to 150 in x and B 250 to 350, so {120, 90} is still on A while {600, 600} is on
    // neither.
    const Case cases[] = {
        {"on A", {100, 100}, {120, 90}, {"A:Click"}},
        {"A to B", {100, 100}, {300, 100}, {}},
        {"B to A", {300, 100}, {100, 100}, {}},
        {"A to nothing", {100, 100}, {600, 600}, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        ui.Press(c.press);
        ui.Release(c.release);
        EXPECT_EQ(Only(log, "Click"), c.clicks) << c.name;
        EXPECT_EQ(Only(log, "Down").size(), 1u) << c.name;
        EXPECT_EQ(Only(log, "Up").size(), 1u) << c.name << ": the release goes to the pressed object";
    }
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameIsAClick) {
    ListeningBox("A", {100, 100});
    // Both events arrive before the frame. They have to be handled one after the other: looking at
    // the button's final state alone would show nothing pressed.
    ui.input.OnPointerDown(0, {100, 100});
    ui.input.OnPointerUp(0, {100, 100});
    ui.Frame();
    EXPECT_EQ(Only(log, "Click"), Log{"A:Click"});
}

TEST_F(EventSystemTest, LostReleaseMakesNoClick) {
    ListeningBox("A", {100, 100});
    ui.Press({100, 100});
    // Ends the first press with an Up but without a click, then starts a new one. Hence two Ups
    // and a single click in the end.
    ui.Press({100, 100}); // the first press's release never came
    ui.Release({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{"A:Click"});
    EXPECT_EQ(Only(log, "Up").size(), 2u);
}

TEST_F(EventSystemTest, ClickCarriesTheButton) {
    auto* listener = ListeningBox("A", {100, 100})->GetComponent<Listener>();
    ui.Click({100, 100}, 1);
    EXPECT_EQ(listener->lastButton, 1);
}

TEST_F(EventSystemTest, TopmostRaycastTargetIsHitFirst) {
    ListeningBox("Below", {100, 100});
    Object* above = ListeningBox("Above", {100, 100});
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* clicked;
    };
    // The cases build on one another: each change first undoes the one before it, so that just its
    // own reason can explain the result.
    const Case cases[] = {
        {"later sibling on top", [] {}, "Above:Click"},
        {"raised below", [&] { ui.canvas->Find("Below")->SetAsLastSibling(); }, "Below:Click"},
        {"not a raycast target",
         [&] {
             // Puts "Above" back on top; otherwise "Below" would win by order and the flag would
             // go untested.
             above->SetAsLastSibling();
             above->GetComponent<Graphic>()->raycastTarget = false;
         },
         "Below:Click"},
        {"inactive",
         [&] {
             // Restores the flag, so that being inactive is the sole reason for the miss.
             above->GetComponent<Graphic>()->raycastTarget = true;
             above->SetActive(false);
         },
         "Below:Click"},
        {"group letting the pointer through",
         [&] {
             above->SetActive(true);
             above->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "Below:Click"},
    };
    for (const Case& c : cases) {
        c.change();
        log.clear();
        ui.Click({100, 100});
        EXPECT_EQ(Only(log, "Click"), Log{c.clicked}) << c.name;
    }
}

TEST_F(EventSystemTest, HigherCanvasIsHitFirst) {
    ListeningBox("Screen", {100, 100});
    Object* loading = ui.engine.scene().CreateObject("Loading");
    // Ranks the whole canvas above the fixture's. Raising "Screen" among its siblings next shows
    // that sibling order does not count across canvases.
    loading->AddComponent<Canvas>()->sortingOrder = 10;
    ui.canvas->Find("Screen")->SetAsLastSibling();
    RectTransform& rect = loading->EnsureRect();
    // Anchors and pivot at the lower left corner make this canvas cover {0, 0} to {1334, 750}, so
    // "Bar" lies on the same screen point as "Screen".
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {1334, 750};
    ListeningBox("Bar", {100, 100}, {100, 100}, loading);
    ui.Click({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{"Bar:Click"});
}

TEST_F(EventSystemTest, OverlayWithoutHandlersBlocksWhatLiesBeneath) {
    ListeningBox("Button", {100, 100});
    Object* overlay = ui.Box("Overlay", {667, 375}, {1334, 750});
    ui.Click({100, 100});
    // The streamed log.front() is evaluated just when the check fails, and then the log has an
    // entry to show.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(ui.events.Raycast({100, 100}), overlay);

    overlay->SetActive(false);
    ui.Click({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{"Button:Click"});
}

TEST_F(EventSystemTest, NothingInsideANonInteractableGroupReceivesEvents) {
    Object* panel = ui.Box("Panel", {200, 200}, {400, 400});
    ListeningBox("Button", {100, 100}, {100, 100}, panel);
    ListeningBox("Beneath", {100, 100});
    // "Beneath" was created later and would otherwise lie on top, making the click miss the group
    // altogether.
    ui.canvas->Find("Panel")->SetAsLastSibling();
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.Click({100, 100});
    EXPECT_TRUE(log.empty()) << "the group still stops the pointer";

    // The flag is read again for the next click; nothing has to be rebuilt.
    group->interactable = true;
    ui.Click({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{"Button:Click"});
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAbove) {
    Object* button = ListeningBox("Button", {100, 100});
    ui.Box("Icon", {50, 50}, {40, 40}, button); // a graphic without handlers
    ui.Click({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{"Button:Click"});
}

// The item handles no press event. The press must still remember it as the object that would be
// clicked, or the release would have nothing to match.
TEST_F(EventSystemTest, ClickOnlyHandlerTakesThePress) {
    Object* item = ui.Box("Item", {100, 100}, {100, 100});
    auto* counter = item->AddComponent<ClickCounter>();
    ui.Click({100, 100});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(ui.events.PressedObject(), nullptr) << "released";
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsAtRelease) {
    auto* listener = ListeningBox("List", {300, 300}, {400, 400})->GetComponent<Listener>();
    ui.Press({300, 300});
    ui.Move({305, 300});
    EXPECT_TRUE(Only(log, "Drag").empty()) << "5 px is still a press";
    // The threshold lies between 5 and 12 px. Crossing it sends BeginDrag and a first Drag for the
    // same movement.
    ui.Move({312, 300});
    EXPECT_EQ(Only(log, "Drag"), (Log{"List:BeginDrag", "List:Drag"}));
    EXPECT_EQ(ui.events.DraggedObject(), ui.canvas->Find("List"));
    ui.Move({340, 310});
    ui.Release({340, 310});
    EXPECT_EQ(Only(log, "Drag"), (Log{"List:BeginDrag", "List:Drag", "List:Drag", "List:EndDrag"}));
    EXPECT_EQ(listener->dragStart, (Vector2{300, 300}));
    // The moves add up to 7 + 28 = 35 across and 10 up. The first 5 px passed before the drag
    // began and are not delivered.
    EXPECT_EQ(listener->dragTravel, (Vector2{35, 10})) << "each delta is the move since the last event";
    EXPECT_EQ(Only(log, "Click"), Log{"List:Click"}) << "pressed and dragged object are one";
}

TEST_F(EventSystemTest, DraggingAListCancelsThePressOfTheButtonInIt) {
    Object* list = ListeningBox("List", {300, 300}, {400, 400});
    Object* row = ui.Box("Row", {200, 200}, {300, 60}, list);
    auto* clicks = row->AddComponent<ClickCounter>();
    // The row's centre, {200, 200} from the list's corner at {100, 100}, is where the drag starts.
    // The press thus belongs to the row but the drag to the list above it, and since the two
    // differ the click is dropped.
    ui.Drag({300, 300}, {0, 80});
    EXPECT_EQ(clicks->clicks, 0);
    EXPECT_EQ(Only(log, "EndDrag"), Log{"List:EndDrag"});
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
    Object* button = ListeningBox("Button", {100, 100});
    ListeningBox("Icon", {50, 50}, {40, 40}, button);
    ui.Move({100, 100});
    EXPECT_EQ(log, (Log{"Icon:Enter", "Button:Enter"}));
    log.clear();
    // {60, 60} is outside the icon, which covers 80 to 120, but inside the button. A pointer over
    // a child counts as over its parent, so just the icon is left.
    ui.Move({60, 60});
    EXPECT_EQ(log, Log{"Icon:Exit"}) << "still over the button";
    log.clear();
    ui.Move({600, 600});
    EXPECT_EQ(log, Log{"Button:Exit"});
    EXPECT_EQ(ui.events.HoveredObject(), nullptr);
}

TEST_F(EventSystemTest, OverlayOpeningUnderAStillPointerTakesTheHover) {
    ListeningBox("Button", {100, 100});
    ui.Move({100, 100});
    ui.Box("Overlay", {667, 375}, {1334, 750});
    // No input arrives here. The frame itself has to look again at what lies under the pointer.
    ui.Frame();
    EXPECT_EQ(Only(log, "Exit"), Log{"Button:Exit"});
    EXPECT_EQ(ui.events.HoveredObject(), ui.canvas->Find("Overlay"));
}

TEST_F(EventSystemTest, PressedObjectDestroyedBeforeTheReleaseIsForgotten) {
    Object* button = ListeningBox("Button", {100, 100});
    ui.Press({100, 100});
    EXPECT_EQ(ui.events.PressedObject(), button);
    ui.engine.scene().Destroy(button);
    // Completes the destruction before the release arrives, so the event system must not reach for
    // the old object. The raw button pointer is no longer valid either.
    ui.Frame();
    ui.Release({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{});
}

// Both handlers sit on one object. Once the first has requested its destruction, the second must
// be passed over, although its memory is still there.
TEST_F(EventSystemTest, HandlerClosingItsScreenStopsTheOtherHandlersThere) {
    Object* button = ui.Box("Button", {100, 100}, {100, 100});
    button->AddComponent<Closer>(); // runs first and closes the screen
    button->AddComponent<Listener>(&log);
    ui.Click({100, 100});
    EXPECT_EQ(Only(log, "Click"), Log{});
    EXPECT_EQ(ui.canvas->Find("Button"), nullptr);
}

} // namespace
