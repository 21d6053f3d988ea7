/*
 * Runs number counts on a text inside a small test engine and checks the text shown, the end
 * callback and the removal of the counting component. A case builds a Bench, starts a count with
 * TextLerp, moves time on with RunTo and then compares the text and the recorded calls. Times
 * given to RunTo are absolute, because the Bench keeps its frame count between calls, so a later
 * call must name a later time to run more frames.
 */
#include "app/effects/TextNumberLerp.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <spdlog/fmt/fmt.h>

#include <string>
#include <utility>
#include <vector>

using engine::Object;
using engine::Text;
using engine::testing::TestEngine;

namespace {

// A binary fraction, so frame times are exact and the end falls on a frame.
constexpr double step = 0.25;

// The owner ties the formatter to an object's life. Null ties it to nothing, while the idle cases
// pass an object that they destroy.
ForMatNumber OneDecimal(const engine::Entity* owner = nullptr) {
    return ForMatNumber::Closure(owner, [](double number) { return fmt::format("{:.1f}", number); });
}

// One engine with a text to count in and a screen that listens; a table test makes one per case.
class Bench {
public:
    // No formatter here can produce "x", so a text that still reads "x" proves that nothing was
    // written to it.
    Bench() {
        text = target->AddComponent<Text>();
        text->text = "x";
    }
    // Frames until `elapsed` seconds have passed since the count's first frame.
    void RunTo(double elapsed) {
        // The first frame stands for 0 seconds, so n frames reach (n - 1) * step. RunTo(0.5) on a
        // new Bench runs three frames: 0, 0.25 and 0.5.
        while (framesRun == 0 || (framesRun - 1) * step < elapsed) {
            engine->Step(step);
            ++framesRun;
        }
    }
    // Stores the text as it reads during the call, which shows whether the end value was written
    // before the callback ran.
    TextNumberLerp::Callback Listener() {
        return TextNumberLerp::Callback::Closure(screen,
                                                 [this](Text& shown) { calls.push_back(shown.text); });
    }
    bool Counting() const { return target->GetComponent<TextNumberLerp>() != nullptr; }

    TestEngine engine;
    // Must stay below the engine, since members are initialised in the order of declaration and
    // these lines use its scene.
    Object* target = engine.scene().CreateObject("Number");
    Object* screen = engine.scene().CreateObject("Screen");
    Text* text = nullptr;
    std::vector<std::string> calls;
    int framesRun = 0;
};

class TextNumberLerpTest : public ::testing::Test, public Bench {};

TEST_F(TextNumberLerpTest, CountsUpThenCallsBackOnceWithTheEndShownAndRemovesItself) {
    TextNumberLerp::TextLerp(target, 0, 100, 2, OneDecimal(), Listener());
    // A straight line from 0 to 100 over 2 seconds: 1.25 / 2 * 100 = 62.5.
    const std::pair<double, const char*> timeline[] = {
        {0, "0.0"}, {0.5, "25.0"}, {1.25, "62.5"}, {2, "100.0"}};
    for (const auto& [elapsed, shown] : timeline) {
        RunTo(elapsed);
        EXPECT_EQ(text->text, shown) << elapsed;
    }
    EXPECT_TRUE(calls.empty()); // the end needs strictly more than the duration
    RunTo(2.25);
    EXPECT_EQ(calls, std::vector<std::string>{"100.0"});
    EXPECT_FALSE(Counting());
    RunTo(4);
    EXPECT_EQ(calls.size(), 1U);
}

struct IdleCase {
    const char* name;
    float time;
    bool withText;
    bool withFormat;
    bool formatOwnerDestroyed;
};

TEST(TextNumberLerp, StaysIdleWithoutTextFormatterOrDuration) {
    const IdleCase cases[] = {
        {"zero duration", 0, true, true, false},
        {"no text element", 2, false, true, false},
        {"no formatter", 2, true, false, false},
        {"formatter of a closed screen", 2, true, true, true},
    };
    for (const IdleCase& c : cases) {
        Bench bench;
        if (!c.withText) {
            // RunTo(0) runs exactly one frame on a new Bench, which gives the destroyed text a
            // frame to go before the count is requested.
            bench.engine.scene().Destroy(bench.text);
            bench.RunTo(0);
        }
        Object* formatOwner = bench.engine.scene().CreateObject("Formatter");
        ForMatNumber format = c.withFormat ? OneDecimal(formatOwner) : ForMatNumber{};
        TextNumberLerp::TextLerp(bench.target, 0, 100, c.time, std::move(format), bench.Listener());
        // Destroyed after the request, so the formatter still had its owner when it was handed
        // over.
        if (c.formatOwnerDestroyed) {
            bench.engine.scene().Destroy(formatOwner);
        }
        // Well past the 2 seconds of the longest case, so a count that ran would have ended by
        // now.
        bench.RunTo(5);
        if (c.withText) {
            EXPECT_EQ(bench.text->text, "x") << c.name;
        }
        EXPECT_TRUE(bench.calls.empty()) << c.name;
        // An idle count does not end: its component stays on the object and the callback is not
        // used up.
        EXPECT_TRUE(bench.Counting()) << c.name;
    }
}

TEST_F(TextNumberLerpTest, SecondRequestRetargetsKeepingTheClock) {
    TextNumberLerp::TextLerp(target, 0, 100, 2, OneDecimal(), Listener());
    RunTo(1);
    std::vector<std::string> second;
    TextNumberLerp::TextLerp(
        target, 0, 200, 4, OneDecimal(),
        TextNumberLerp::Callback::Closure(screen, [&](Text& t) { second.push_back(t.text); }));
    // The second request takes over the component that is there instead of adding another.
    EXPECT_EQ(target->GetComponents<TextNumberLerp>().size(), 1U);
    // A clock that started again at the second request would give 12.5 or less here.
    RunTo(1.25);
    EXPECT_EQ(text->text, "62.5"); // 200 at 1.25 of 4 seconds
    // The first frame past the new 4 seconds, measured from the start of the first count. The 2
    // seconds of that count went by without its callback, which the second request replaced.
    RunTo(4.25);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(second, std::vector<std::string>{"200.0"});
}

TEST_F(TextNumberLerpTest, TargetDestroyedMidCountCallsNothing) {
    TextNumberLerp::TextLerp(target, 0, 100, 2, OneDecimal(), Listener());
    RunTo(1);
    engine.scene().Destroy(target);
    // Runs past the 2 seconds at which the count would have called back.
    RunTo(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TextNumberLerpTest, ClosedListenerIsNotCalledButTheCountEnds) {
    TextNumberLerp::TextLerp(target, 0, 100, 2, OneDecimal(), Listener());
    RunTo(1);
    engine.scene().Destroy(screen);
    RunTo(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(text->text, "100.0");
    EXPECT_FALSE(Counting());
}

TEST_F(TextNumberLerpTest, MoneyCountUpEndsOnItsExactCents) {
    // 2^24 + 1 cents: the first amount a float cannot hold.
    constexpr double cents = 16777217;
    // A float anywhere between the request and the formatter would turn the end into 16777216.
    TextNumberLerp::TextLerp(
        target, 0, cents, 1,
        ForMatNumber::Closure(nullptr, [](double n) { return fmt::format("{:.0f}", n); }), Listener());
    RunTo(1.25);
    EXPECT_EQ(calls, std::vector<std::string>{"16777217"});
}

TEST_F(TextNumberLerpTest, CountStartedFromItsCallbackIsNotLost) {
    TextNumberLerp::TextLerp(target, 0, 100, 1, OneDecimal(),
                             TextNumberLerp::Callback::Closure(screen, [this](Text&) {
                                 // Runs while the first count is ending on the same object, so the
                                 // removal of the finished count must not take the new one with
                                 // it.
                                 TextNumberLerp::TextLerp(target, 100, 0, 1, OneDecimal(), Listener());
                             }));
    RunTo(1.25);
    EXPECT_TRUE(Counting());
    // Leaves the new count, which lasts 1 second, time to finish. Its Listener is the one that
    // records, hence a single "0.0".
    RunTo(3);
    EXPECT_EQ(text->text, "0.0");
    EXPECT_EQ(calls, std::vector<std::string>{"0.0"});
}

} // namespace
