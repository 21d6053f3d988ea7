/*
 * Plays a flip-book, an object whose children are shown in turn by UIAnimation, and checks which
 * child is visible after a given number of frames. The Bench creates the children before the
 * component is added, and Shown turns their active flags into a list of indices that can be
 * compared. Frames are half an interval long, so a change is expected on every other frame.
 */
#include "app/effects/UIAnimation.h"
#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Object;
using engine::testing::TestEngine;

namespace {

// Half the default interval, a binary fraction of it, so frame changes fall on every other frame.
constexpr double step = 0.025;

// A flip-book with `frames` children; a table test makes one per case.
class Bench {
public:
    // The book is a member with its own initialiser, so it exists by the time the body hangs the
    // children under it.
    explicit Bench(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.scene().CreateObject("Frame" + std::to_string(i), book);
        }
    }
    void Frames(int count) { engine->StepFrames(count, step); }
    // The indices of the visible children.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < book->ChildCount(); ++i) {
            if (book->Child(i)->ActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    TestEngine engine;
    Object* book = engine.scene().CreateObject("Sparkle");
};

class UIAnimationTest : public ::testing::Test, public Bench {
protected:
    UIAnimationTest() : Bench(3) {}
};

TEST_F(UIAnimationTest, ShowsOneChildAtATimeInACycle) {
    book->AddComponent<UIAnimation>();
    // The time of the first frame counts too. Child 0 therefore shows for one frame, and the
    // changes fall on the second, fourth, sixth and eighth frames, at 0.05, 0.1, 0.15 and 0.2
    // seconds.
    const std::vector<std::vector<int>> perFrame = {{0}, {1}, {1}, {2}, {2}, {0}, {0}, {1}};
    for (std::size_t frame = 0; frame < perFrame.size(); ++frame) {
        Frames(1);
        EXPECT_EQ(Shown(), perFrame[frame]) << "frame " << frame;
    }
}

TEST_F(UIAnimationTest, PlayMakesTheNextChangeShowChildOne) {
    auto* animation = book->AddComponent<UIAnimation>();
    Frames(4); // child 2 shown
    // Play sets the cycle back without touching what is shown. The next change goes to child 1,
    // where an undisturbed cycle would go from child 2 to child 0.
    animation->Play();
    EXPECT_EQ(Shown(), std::vector<int>{2});
    Frames(2);
    EXPECT_TRUE(book->Child(1)->ActiveSelf());
    EXPECT_FALSE(book->Child(0)->ActiveSelf());
}

TEST_F(UIAnimationTest, ShowIndexWrapsAnyIndex) {
    auto* animation = book->AddComponent<UIAnimation>();
    Frames(1);
    // With three children, -2 + 3 = 1 and 7 - 6 = 1. The C++ remainder of -2 by 3 is -2, so a
    // plain % is not enough for negative indices.
    animation->ShowIndex(-2); // child 1 shown, child 0 hidden
    EXPECT_EQ(Shown(), std::vector<int>{1});
    animation->ShowIndex(7); // child 1 again, child 0 stays hidden
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

struct GuardCase {
    const char* name;
    int children;
    float interval;
    std::vector<int> shownAfterThreeFrames;
};

TEST(UIAnimation, EmptyBooksAndIntervalsOfZeroOrLessNeitherCrashNorSpin) {
    // One change in a frame takes the book from child 0 through 1 and 2 back to 0 in three frames.
    // A loop that subtracts an interval of zero until the time is used up would not end.
    const GuardCase cases[] = {
        {"no children", 0, 0.05f, {}},
        {"zero interval changes once a frame", 3, 0, {0}},
        {"negative interval changes once a frame", 3, -1, {0}},
    };
    for (const GuardCase& c : cases) {
        Bench bench(c.children);
        auto* animation = bench.book->AddComponent<UIAnimation>();
        animation->m_TimeInterval = c.interval;
        bench.Frames(3);
        EXPECT_EQ(bench.Shown(), c.shownAfterThreeFrames) << c.name;
        // For the empty book, wrapping by the number of children would divide by zero, so these
        // calls have to return before that.
        animation->ShowIndex(5);
        animation->Play();
        bench.Frames(3);
    }
}

TEST_F(UIAnimationTest, DestroyedFrameIsSkipped) {
    book->AddComponent<UIAnimation>();
    Frames(1);
    engine.scene().Destroy(book->Child(1));
    // Eight frames hold four changes, more than a full round of three, so the turn of the
    // destroyed child comes up too.
    Frames(8);
    EXPECT_LE(Shown().size(), 1U);
}

} // namespace
