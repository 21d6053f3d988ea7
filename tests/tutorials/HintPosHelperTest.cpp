/*
 * Tests a helper that puts a highlight and an arrow on one of several markers. Init hands world
 * positions to the markers in child order, hides the hint and turns off the overlay's raycast;
 * ShowPosHint then looks a marker up by name and shows the hint there. The marker names skip from
 * "2" to "7" so that order and name give different answers.
 */
#include "tutorials/HintPosHelper.h"

#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tutorials/HightLinghtMask.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vector2;

// A positioner with markers named "0", "1", "2" (in that order) and "7".
class Positioner : public ::testing::Test {
protected:
    Positioner() {
        root = game.scene().CreateObject("Hint");
        root->EnsureRect();
        overlay = root->AddComponent<HightLinghtMask>();
        engine::Object* list = game.scene().CreateObject("PosList", root);
        for (const char* name : {"0", "1", "2", "7"}) {
            game.scene().CreateObject(name, list)->EnsureRect();
        }
        game.scene().CreateObject("Hight", root)->EnsureRect();
        game.scene().CreateObject("Arrow", root)->EnsureRect();
        // The helper is added last, when the overlay, the markers and the two objects it moves are
        // already in place.
        helper = root->AddComponent<HintPosHelper>();
    }
    // The path must name an existing object, as the result of Find is used unchecked.
    Vector2 At(const std::string& path) const { return root->Find(path)->WorldPosition(); }

    engine::testing::TestEngine game;
    engine::Object* root = nullptr;
    HightLinghtMask* overlay = nullptr;
    HintPosHelper* helper = nullptr;
};

TEST_F(Positioner, PlacesByOrderFindsByNameAndLetsPressesThrough) {
    helper->Init({{10, 20}, {30, 40}, {50, 60}, {70, 80}});
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(overlay->raycastTarget);
    EXPECT_EQ(At("PosList/7"), (Vector2{70, 80})) << "the fourth marker takes the fourth place";
    helper->ShowPosHint(7);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(At("Hight"), (Vector2{70, 80}));
    EXPECT_EQ(At("Arrow"), (Vector2{70, 80}));
    helper->ShowPosHint(1);
    EXPECT_EQ(At("Arrow"), (Vector2{30, 40}));
    helper->HidenHightHint();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(Positioner, AMarkerThatIsNotThereIsLoggedAndTheHintStaysHidden) {
    helper->Init({{10, 20}, {30, 40}, {50, 60}, {70, 80}});
    helper->ShowPosHint(1);
    engine::testing::LogCapture log;
    // A fourth marker does exist at index 3, so a lookup by index would succeed here. The hint is
    // already showing from the call before, which means the failed call has to hide it.
    helper->ShowPosHint(3);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_NE(log.Text().find("Out Of Range: 3"), std::string::npos);
}

// Fewer positions than markers once read past the end of the list.
TEST_F(Positioner, FewerPositionsThanMarkersPlaceOnlyThoseGiven) {
    // A recognisable place for the marker that gets no position, to show that Init leaves it where
    // it was.
    root->Find("PosList/2")->SetWorldPosition({5, 5});
    engine::testing::LogCapture log;
    helper->Init({{10, 20}, {30, 40}});
    EXPECT_EQ(At("PosList/1"), (Vector2{30, 40}));
    EXPECT_EQ(At("PosList/2"), (Vector2{5, 5}));
    EXPECT_NE(log.Text().find("4 markers and 2 positions"), std::string::npos);
}

} // namespace
