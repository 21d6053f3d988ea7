/*
 * Types texts into a text element with TextPrint and checks what shows after a frame, when the
 * callback runs and when the typing component goes away. A Bench holds the engine, the target, the
 * listening screen and the recorded calls; tests request a text with TextLerp and then step whole
 * frames of a quarter second. A second request on a busy target continues the running time, so its
 * results depend on the frames stepped before it.
 */
#include "app/effects/TextPrint.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::Callback;
using engine::Object;
using engine::Text;
using engine::testing::TestEngine;

namespace {

// A binary fraction, so the typed seconds add up exactly.
constexpr double step = 0.25;

// One engine with a text to type into and a screen that listens; a table test makes one per case.
class Bench {
public:
    Bench() { text = target->AddComponent<Text>(); }
    void Frames(int count) { engine->StepFrames(count, step); }
    Callback<> Listener() {
        // The callback gets no argument, so the listener reads the text through the Bench, which
        // must outlive the typing.
        return Callback<>::Closure(screen, [this] { calls.push_back(text->text); });
    }
    bool Typing() const { return target->GetComponent<TextPrint>() != nullptr; }

    TestEngine engine;
    Object* target = engine.scene().CreateObject("Hint");
    Object* screen = engine.scene().CreateObject("Screen");
    Text* text = nullptr;
    std::vector<std::string> calls;
};

class TextPrintTest : public ::testing::Test, public Bench {};

// The length of shownPerFrame is also the expected duration: its last entry belongs to the frame
// on which the callback must run.
struct RevealCase {
    const char* name;
    std::string full;
    float time;
    std::vector<std::string> shownPerFrame;
};

// Each frame adds its time before it types, so the first frame already shows a quarter second.
TEST(TextPrint, RevealsWholeCharactersAndCallsBackOnTheFrameThatCompletes) {
    // The count of characters is cut down to a whole number. Five characters over 1 second give
    // 1.25, 2.5, 3.75 and 5, so 1, 2, 3 and 5 are shown. The accented letter takes two bytes but
    // counts once. An empty text still waits out its 0.5 seconds, which is two frames.
    const RevealCase cases[] = {
        {"ascii", "Hello", 1, {"H", "He", "Hel", "Hello"}},
        {"multi-byte characters stay whole",
         "h\xC3\xA9llo",
         1,
         {"h", "h\xC3\xA9", "h\xC3\xA9l", "h\xC3\xA9llo"}},
        {"zero duration", "Hello", 0, {"Hello"}},
        {"negative duration", "Hello", -1, {"Hello"}},
        {"empty text", "", 0.5f, {"", ""}},
    };
    for (const RevealCase& c : cases) {
        Bench bench;
        TextPrint::TextLerp(bench.target, c.full, c.time, bench.Listener());
        for (std::size_t frame = 0; frame < c.shownPerFrame.size(); ++frame) {
            // Checked before the frame is run, so a callback that comes even one frame early is
            // noticed.
            EXPECT_TRUE(bench.calls.empty()) << c.name << " frame " << frame;
            bench.Frames(1);
            EXPECT_EQ(bench.text->text, c.shownPerFrame[frame]) << c.name << " frame " << frame;
        }
        EXPECT_EQ(bench.calls, std::vector<std::string>{c.full}) << c.name;
        EXPECT_FALSE(bench.Typing()) << c.name;
        // Another second of frames shows that the callback is not repeated.
        bench.Frames(4);
        EXPECT_EQ(bench.calls.size(), 1U) << c.name;
    }
}

TEST_F(TextPrintTest, ObjectWithoutTextGetsNoTypewriter) {
    Object* bare = engine.scene().CreateObject("Bare");
    TextPrint::TextLerp(bare, "Hello", 1, Listener());
    // A null target is accepted like an object without a text: the request is dropped together
    // with its callback.
    TextPrint::TextLerp(nullptr, "Hello", 1, Listener());
    Frames(8);
    EXPECT_EQ(bare->GetComponent<TextPrint>(), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TextPrintTest, SecondRequestReplacesTextAndCallbackWhileTheTimeRunsOn) {
    TextPrint::TextLerp(target, "abcd", 2, Listener());
    Frames(4); // 1 second typed: "ab"
    std::vector<std::string> second;
    // The clock stands at 1 second and goes on. One more frame gives 1.25 / 1.5 * 4 = 3.33, so
    // three characters; a clock set back to zero would show none.
    TextPrint::TextLerp(target, "wxyz", 1.5f,
                        Callback<>::Closure(screen, [&] { second.push_back(text->text); }));
    Frames(1); // 1.25 of 1.5 seconds, with the count of the first text
    EXPECT_EQ(text->text, "wxy");
    Frames(1);
    EXPECT_EQ(text->text, "wxyz");
    // The replaced callback is dropped, not run at the moment of the second request.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(second, std::vector<std::string>{"wxyz"});
}

TEST_F(TextPrintTest, RestartWithAShorterTextNeverRevealsPastIt) {
    TextPrint::TextLerp(target, "Hello world", 1, Listener());
    Frames(2); // "Hello"
    // The next frame brings the time to 0.75 seconds, where the count of the first text, eleven
    // characters, gives 8. That is more than "Hi" holds, so the reveal has to be limited to the
    // length of the new text.
    TextPrint::TextLerp(target, "Hi", 1, Listener());
    for (int frame = 0; frame < 2; ++frame) {
        Frames(1);
        EXPECT_EQ(text->text, "Hi");
    }
    EXPECT_EQ(calls, std::vector<std::string>{"Hi"});
}

TEST_F(TextPrintTest, TargetDestroyedMidRevealCallsNothing) {
    TextPrint::TextLerp(target, "Hello", 1, Listener());
    Frames(2);
    engine.scene().Destroy(target);
    // Goes to 2 seconds in total, past the end of the 1 second reveal.
    Frames(6);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TextPrintTest, ClosedListenerIsNotCalledButTheRevealEnds) {
    TextPrint::TextLerp(target, "Hello", 1, Listener());
    Frames(2);
    // Losing the listener must cancel the call alone: the text still completes and the component
    // still removes itself.
    engine.scene().Destroy(screen);
    Frames(4);
    EXPECT_EQ(text->text, "Hello");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Typing());
}

} // namespace
