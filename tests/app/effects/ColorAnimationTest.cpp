/*
 * Drives ColorAnimation through its static requests and checks the colour or group alpha frame by
 * frame. A request puts the component on the target; frames then move the value from its start to
 * its end, and the loop type decides whether the component goes away or begins another pass. Bench
 * builds the target and counts frames, so RunTo can speak of seconds since the first frame. The
 * remaining tests cover a second request, hiding, destruction and settings made directly through
 * SetInfor.
 */
#include "app/effects/ColorAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::CanvasGroup;
using engine::Color;
using engine::Object;
using engine::testing::TestEngine;
using LoopType = ColorAnimation::LoopType;

namespace {

// Presence of the component stands for a running fade, since a finished or dropped one removes
// itself.
bool Carries(const Object* object) {
    return object->GetComponent<ColorAnimation>() != nullptr;
}

// A binary fraction, so frame times are exact and pass ends fall on frames.
constexpr double step = 0.25;
constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

// One engine with the objects of one case; a table test makes one per case.
class Bench {
public:
    // Leaves image or group as it was when that part is not asked for, so a test must not read a
    // pointer whose part it never requested.
    Object* Target(bool withImage, bool withGroup) {
        Object* object = engine.scene().CreateObject("Target");
        if (withImage) {
            image = object->AddComponent<engine::Image>();
        }
        if (withGroup) {
            group = object->AddComponent<CanvasGroup>();
        }
        return object;
    }
    // Frames until `elapsed` seconds have passed since the fade's first frame.
    void RunTo(double elapsed) {
        // The first frame counts as time 0, so RunTo(0) runs one frame and RunTo(0.5) makes it
        // three in total. Times are absolute: a call for a time already reached runs nothing, and
        // the count does not restart for a later fade.
        while (framesRun == 0 || (framesRun - 1) * step < elapsed) {
            engine->Step(step);
            ++framesRun;
        }
    }

    TestEngine engine;
    engine::Image* image = nullptr;
    CanvasGroup* group = nullptr;
    int framesRun = 0;
};

// Inherits Bench so that single-case tests can use its members by their bare names.
class ColorAnimationTest : public ::testing::Test, public Bench {};

// One row of the timeline table; alphaOnly picks both the request made and the value read back.
struct TimelineCase {
    const char* name;
    bool alphaOnly;
    LoopType loop;
    // (seconds since the first frame, the green channel or the group alpha)
    std::vector<std::pair<double, float>> values;
    bool presentAtEnd;
};

// White to red takes green from 1 to 0; the alpha-only fade takes the group alpha from 1 to 0.
TEST(ColorAnimation, EachLoopTypeFollowsItsTimeline) {
    // In the reset rows the pass end at 1 s already shows the start value 1 again, not 0.
    // Ping-pong shows 0 at 1 s, is back at 1 after 2 s and at 0 again after 3 s.
    const TimelineCase cases[] = {
        {"one way", false, LoopType::None, {{0, 1}, {0.5, 0.5f}, {1, 0}, {2, 0}}, false},
        {"ping-pong", false, LoopType::PingPong, {{0.5, 0.5f}, {1, 0}, {1.5, 0.5f}, {2, 1}, {3, 0}}, true},
        {"reset", false, LoopType::Reset, {{0.5, 0.5f}, {0.75, 0.25f}, {1, 1}, {1.5, 0.5f}, {2, 1}}, true},
        {"alpha one way", true, LoopType::None, {{0, 1}, {0.25, 0.75f}, {1, 0}, {2, 0}}, false},
        {"alpha ping-pong", true, LoopType::PingPong, {{0.5, 0.5f}, {1, 0}, {2, 1}, {3, 0}}, true},
        {"alpha reset", true, LoopType::Reset, {{0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 1}}, true},
    };
    for (const TimelineCase& c : cases) {
        // A new engine for the row, so frame count and clock start from zero.
        Bench fixture;
        Object* target = fixture.Target(true, c.alphaOnly);
        if (c.alphaOnly) {
            ColorAnimation::OnlyCanvasGroup(target, 0, 1, c.loop);
        } else {
            ColorAnimation::ColorTo(target, red, 1, c.loop);
        }
        // Times within a row must rise, as RunTo cannot go back.
        for (const auto& [elapsed, expected] : c.values) {
            fixture.RunTo(elapsed);
            const float value = c.alphaOnly ? fixture.group->alpha : fixture.image->color.g;
            EXPECT_FLOAT_EQ(value, expected) << c.name << " at " << elapsed;
        }
        EXPECT_EQ(Carries(target), c.presentAtEnd) << c.name;
    }
}

TEST_F(ColorAnimationTest, OneWayFadeEndsExactlyOnItsEndValueAndRemovesItself) {
    Object* target = Target(true, false);
    // These fractions have no exact binary form, so the exact comparison below asks for the end
    // value itself, not an interpolation that lands close to it.
    constexpr Color odd{0.3f, 0.7f, 0.1f, 0.9f};
    ColorAnimation::ColorTo(target, odd, 0.75f, LoopType::None);
    RunTo(0.5);
    EXPECT_TRUE(Carries(target));
    // The end value and the removal must both come in the frame that reaches the duration.
    RunTo(0.75);
    EXPECT_EQ(image->color, odd);
    EXPECT_FALSE(Carries(target));
}

TEST_F(ColorAnimationTest, RequestsWithoutDurationOrTargetAddNothing) {
    Object* target = Target(true, true);
    // A zero or negative duration is refused outright: the colour does not jump to the end value,
    // and stays white after a second of frames.
    ColorAnimation::ColorTo(target, red, 0, LoopType::None);
    ColorAnimation::OnlyCanvasGroup(target, 0.5f, -1, LoopType::None);
    ColorAnimation::ColorTo(nullptr, red, 1, LoopType::None);
    ColorAnimation::OnlyCanvasGroup(nullptr, 0.5f, 1, LoopType::None);
    EXPECT_FALSE(Carries(target));
    RunTo(1);
    EXPECT_EQ(image->color, Color::White());
    EXPECT_EQ(group->alpha, 1);
}

struct MissingPartCase {
    const char* name;
    bool withImage;
    bool alphaOnly;
};

TEST(ColorAnimation, FadeWithNothingToAnimateRemovesItselfAndTouchesNothing) {
    // Both rows ask for a ping-pong, which would not end by itself, so a component gone after the
    // first frame can only have left for lack of something to animate.
    const MissingPartCase cases[] = {
        {"alpha-only without a canvas group", true, true},
        {"colour without image, text or group", false, false},
    };
    for (const MissingPartCase& c : cases) {
        Bench fixture;
        Object* target = fixture.Target(c.withImage, false);
        if (c.alphaOnly) {
            ColorAnimation::OnlyCanvasGroup(target, 0, 1, LoopType::PingPong);
        } else {
            ColorAnimation::ColorTo(target, red, 1, LoopType::PingPong);
        }
        fixture.RunTo(0);
        EXPECT_FALSE(Carries(target)) << c.name;
        fixture.RunTo(0.5);
        if (c.withImage) {
            EXPECT_EQ(fixture.image->color, Color::White()) << c.name;
        }
    }
}

TEST_F(ColorAnimationTest, TintsTheImageRatherThanTheTextAndDrivesTheGroupAlpha) {
    Object* target = Target(true, true);
    auto* text = target->AddComponent<engine::Text>();
    // The colour's alpha goes to the group. Halfway, green is 0.5 and the group alpha, on its way
    // from 1 to 0.5, is 0.75; the text stays white because the image comes first.
    ColorAnimation::ColorTo(target, Color{1, 0, 0, 0.5f}, 1, LoopType::None);
    RunTo(0.5);
    EXPECT_FLOAT_EQ(image->color.g, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(text->color, Color::White());
}

TEST_F(ColorAnimationTest, TextIsTintedWhenThereIsNoImage) {
    Object* target = Target(false, false);
    auto* text = target->AddComponent<engine::Text>();
    ColorAnimation::ColorTo(target, red, 1, LoopType::None);
    RunTo(1);
    EXPECT_EQ(text->color, red);
}

TEST_F(ColorAnimationTest, SecondRequestRetargetsKeepingStartValueAndClock) {
    Object* target = Target(true, false);
    ColorAnimation::ColorTo(target, red, 1, LoopType::None);
    RunTo(0.5);
    ColorAnimation::ColorTo(target, blue, 2, LoopType::None);
    EXPECT_EQ(target->GetComponents<ColorAnimation>().size(), 1U);
    RunTo(0.75); // from white, not from the pink shown, at 0.75 of 2 seconds
    // 0.75 of 2 seconds is 0.375, and red falls from 1 to 0.625, which shows the clock kept
    // running. Blue tells the start value: from white it stays at 1, while from the pink it would
    // be 0.6875.
    EXPECT_FLOAT_EQ(image->color.r, 0.625f);
    EXPECT_FLOAT_EQ(image->color.b, 1);
    RunTo(1.5);
    // The first request's length of 1 second is long over, so the new duration is the one in
    // force.
    EXPECT_TRUE(Carries(target));
    RunTo(2);
    EXPECT_EQ(image->color, blue);
    EXPECT_FALSE(Carries(target));
}

TEST(ColorAnimation, HiddenOneWayFadeIsDroppedWhileALoopCarriesOn) {
    const std::pair<LoopType, bool> cases[] = {{LoopType::None, false}, {LoopType::PingPong, true}};
    for (const auto& [loop, carriesOn] : cases) {
        Bench fixture;
        Object* target = fixture.Target(true, false);
        ColorAnimation::ColorTo(target, red, 1, loop);
        fixture.RunTo(0.5);
        target->SetActive(false);
        // One frame passes while the target is hidden; that is enough for the one-way fade to go,
        // with the colour left halfway.
        fixture.RunTo(0.75);
        target->SetActive(true);
        fixture.RunTo(1.25);
        EXPECT_EQ(Carries(target), carriesOn);
        if (!carriesOn) {
            EXPECT_FLOAT_EQ(fixture.image->color.g, 0.5f);
        } else {
            // The hidden quarter second counts: 1.25 s after the start the way back has covered a
            // quarter. Had the clock stopped, green would be 0 here.
            EXPECT_FLOAT_EQ(fixture.image->color.g, 0.25f); // on its way back since 1 s
        }
    }
}

TEST(ColorAnimation, DestroyColorAnimationPutsTheColourBackOnlyWhenCovering) {
    const std::pair<bool, float> cases[] = {{true, 1}, {false, 0.5f}};
    for (const auto& [isCover, green] : cases) {
        Bench fixture;
        Object* target = fixture.Target(true, false);
        fixture.image->color = Color::White();
        ColorAnimation::ColorTo(target, red, 1, LoopType::PingPong);
        fixture.RunTo(0.5);
        // Takes effect at once, before another frame. Covering restores the start colour, green 1;
        // otherwise the 0.5 reached so far stays.
        ColorAnimation::DestroyColorAnimation(target, isCover);
        EXPECT_FALSE(Carries(target));
        // More frames show that nothing goes on changing the colour.
        fixture.RunTo(1);
        EXPECT_FLOAT_EQ(fixture.image->color.g, green) << "cover " << isCover;
    }
    Bench fixture;
    // A null target and a target without a fade are both accepted and do nothing.
    ColorAnimation::DestroyColorAnimation(nullptr, true);
    ColorAnimation::DestroyColorAnimation(fixture.Target(true, false), true);
}

TEST_F(ColorAnimationTest, TargetOrGraphicDestroyedMidFadeIsLeftAlone) {
    Object* target = Target(true, true);
    ColorAnimation::ColorTo(target, red, 1, LoopType::PingPong);
    RunTo(0.5);
    // Destroys only the image component. The object and its canvas group live on, yet the fade
    // must end itself in the next frame.
    engine.scene().Destroy(image);
    RunTo(0.75);
    EXPECT_FALSE(Carries(target));

    Object* other = Target(true, false);
    ColorAnimation::OnlyCanvasGroup(other, 0, 1, LoopType::PingPong);
    ColorAnimation::ColorTo(other, red, 1, LoopType::PingPong);
    // The frame count goes on from 0.75, so this is one frame: the first of the new fade, which is
    // then cut off by the destruction.
    RunTo(1);
    engine.scene().Destroy(other);
    RunTo(2);
}

TEST_F(ColorAnimationTest, LoopWithNoLengthStopsAtItsEndInsteadOfTurningEveryFrame) {
    Object* target = Target(true, false);
    // SetInfor is called directly because ColorTo refuses a zero duration and would never add the
    // component.
    target->AddComponent<ColorAnimation>()->SetInfor(red, 0, LoopType::PingPong, false);
    // A single frame lands on the end colour; turning back would show white in a later frame.
    RunTo(0);
    EXPECT_EQ(image->color, red);
    RunTo(1);
    EXPECT_EQ(image->color, red);
    EXPECT_FALSE(Carries(target));
}

TEST_F(ColorAnimationTest, SetInforTakesColourAndTimeEntriesOfTheRightKind) {
    auto* animation = Target(true, false)->AddComponent<ColorAnimation>();
    animation->SetInfor(red, 1, LoopType::None, false);
    // An entry that is absent leaves its setting alone: the colour stays red while the time
    // becomes 2.5.
    animation->SetInfor(ColorAnimation::Hashtable{{"time", 2.5f}});
    EXPECT_EQ(animation->m_EndColor, red);
    EXPECT_EQ(animation->m_Time, 2.5f);
    // A colour under "time" is the wrong kind and is ignored, but the valid "color" entry beside
    // it is still taken.
    animation->SetInfor(ColorAnimation::Hashtable{{"color", blue}, {"time", red}});
    EXPECT_EQ(animation->m_EndColor, blue);
    EXPECT_EQ(animation->m_Time, 2.5f);
}

} // namespace
