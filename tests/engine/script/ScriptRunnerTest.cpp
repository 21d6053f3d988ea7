/*
 * Feeds short scripts to a ScriptRunner and checks the returned status, 0 or 1, together with the
 * text from Failure(). Each test gets a new fixture with its own UI, runner and click counter, so
 * clicks, added steps and stores don't leak between tests. Scripts reach the button through its
 * path, the button's handler writes the count into a label, and later steps read that label back.
 * Within one test the state carries over from run to run, which is why table-driven cases reset it
 * or expect the running total.
 */
#include "engine/script/ScriptRunner.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/PreferenceSystem.h"
#include "engine/ui/Button.h"
#include "support/UiFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using engine::testing::TempFolder;
using engine::testing::TestLabel;
using engine::testing::UiFixture;

namespace {

// A screen with a button that counts its clicks into a label, a hidden panel and a blocker
// that can be switched on over the button.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Builds the scene the scripts address by path. The click handler is subscribed before label
    // is set, which works because it reads the member through this when a click arrives, not when
    // it is subscribed.
    ScriptRunnerTest() {
        Object* button = ui.Box("Deal Button", {100, 100}, {120, 60});
        button->AddComponent<Button>()->onClick.Subscribe(
            Callback<>::Closure(nullptr, [this] { label->text = std::to_string(++clicks); }));
        label = ui.Box("Count", {300, 100}, {100, 40}, nullptr, false)->AddComponent<TestLabel>();
        label->text = "0";
        label->sprite = "Sprite/Cards/1_b";
        // Starts inactive so that scripts have an object for which "active false" holds and
        // "active true" fails.
        ui.Box("Panel", {600, 400}, {100, 100})->SetActive(false);
        blocker = ui.Box("Blocker", {667, 375}, {1334, 750});
        blocker->SetActive(false);
    }

    // The fixed name becomes the prefix of reported failures, as in "test.script:2: ...", where
    // the number is the line within the script.
    int Run(const std::string& script) { return runner.Run(script, "test.script"); }

    // Must stay above runner: members are built in order of declaration, and the runner's
    // initialiser uses ui.engine.
    UiFixture ui;
    std::vector<std::filesystem::path> screenshots;
    // Stands in for taking a picture: it records the path asked for and reports success for .png
    // alone, so a script can make the screenshot step fail by naming another extension.
    ScriptRunner runner{*ui.engine, [this](const std::filesystem::path& file) {
                            screenshots.push_back(file);
                            return file.extension() == ".png";
                        }};
    TestLabel* label = nullptr;
    Object* blocker = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerTest, PassingScriptEndsWithStatusZero) {
    // The comment line and the blank line are skipped. Two clicks bring the label to 2 before it
    // is compared; the drag by 20 pixels comes after that check and adds the third click.
    const int status = Run(R"(# deal twice
click "Canvas/Deal Button"

click "Canvas/Deal Button"
wait 0.5
expect Canvas/Count text 2
expect Canvas/Count sprite Sprite/Cards/1_b
expect Canvas/Panel active false
expect "Canvas/Deal Button" active true
key back
drag "Canvas/Deal Button" 0 20
screenshot out.png
)");
    EXPECT_EQ(status, 0) << runner.Failure();
    EXPECT_EQ(clicks, 3) << "a short drag on a button is still a click";
    // The file name reaches the callback as the script wrote it, with no folder put in front.
    EXPECT_EQ(screenshots, std::vector<std::filesystem::path>{"out.png"});
}

TEST_F(ScriptRunnerTest, WaitsInScaledGameTime) {
    const double start = ui.engine->GetClock().Time();
    // Time moves in whole frames, so the wait may miss 1.5 seconds by up to one frame, about 0.017
    // seconds at 60 frames a second.
    ASSERT_EQ(Run("wait 1.5\n"), 0);
    EXPECT_NEAR(ui.engine->GetClock().Time() - start, 1.5, 1.0 / 60);
}

TEST_F(ScriptRunnerTest, FailedStepEndsWithStatusOneAndSaysWhatItSaw) {
    struct Case {
        const char* name;
        std::string script;
        std::string failure;
    };
    const Case cases[] = {
        {"expect text",
         "click \"Canvas/Deal Button\"\nexpect Canvas/Count text 5\nclick \"Canvas/Deal Button\"\n",
         "test.script:2: expect Canvas/Count text 5: expected text \"5\", saw \"1\""},
        {"expect active", "\n\nexpect Canvas/Panel active true",
         "test.script:3: expect Canvas/Panel active true: expected active, saw inactive"},
        {"missing object", "click Canvas/Nope", "test.script:1: click Canvas/Nope: no object at Canvas/Nope"},
        {"unknown command before anything runs", "click \"Canvas/Deal Button\"\nhover Canvas/Count",
         "test.script:2: hover Canvas/Count: unknown command hover"},
        {"screenshot that fails", "screenshot out.bmp",
         "test.script:1: screenshot out.bmp: could not write the screenshot out.bmp"},
    };
    for (const Case& c : cases) {
        // Both are reset because the label is rewritten only by a click; clearing the counter
        // alone would leave an earlier case's text on screen.
        clicks = 0;
        label->text = "0";
        EXPECT_EQ(Run(c.script), 1) << c.name;
        EXPECT_EQ(runner.Failure(), c.failure) << c.name;
        EXPECT_LE(clicks, 1) << c.name << ": nothing runs after the failure";
    }
}

// A click step passes even when the button doesn't react, since the step delivers the press and
// does not ask who took it. The label staying at 0 is what shows that the click was ignored.
TEST_F(ScriptRunnerTest, BlockedAndLockedButtonsIgnoreScriptedClicks) {
    blocker->SetActive(true);
    EXPECT_EQ(Run("click \"Canvas/Deal Button\"\nexpect Canvas/Count text 0"), 0) << runner.Failure();
    // The blocker goes away before the button is locked, so the second run tests the lock alone.
    blocker->SetActive(false);
    ui.canvas->Find("Deal Button")->GetComponent<Button>()->interactable = false;
    EXPECT_EQ(Run("click \"Canvas/Deal Button\"\nexpect Canvas/Count text 0"), 0) << runner.Failure();
}

TEST_F(ScriptRunnerTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Covers wrong word counts, values that don't parse and values out of range: "wait -1" is a
    // number but is refused like a word. Both drag distances are quoted together even when just
    // one of them is bad.
    const Case cases[] = {
        {"wait soon", "a wait is a number of seconds, not soon"},
        {"wait -1", "a wait is a number of seconds, not -1"},
        {"click", "expected: click PATH"},
        {"click a b", "expected: click PATH"},
        {"drag Canvas/Count 5", "expected: drag PATH DX DY"},
        {"drag Canvas/Count left 5", "a drag moves by two numbers of pixels, not left 5"},
        {"key enter", "unknown key enter (only back)"},
        {"focus away", "the focus is lost or gained, not away"},
        {"focus", "expected: focus lost|gained"},
        {"expect Canvas/Count colour red", "unknown expectation colour (text, active or sprite)"},
        {"expect Canvas/Count text", "expected: expect PATH text|active|sprite VALUE"},
        {"expect Canvas/Count active yes", "an active value is true or false, not yes"},
        {"click \"Canvas/Deal Button", "a quote is not closed"},
        {"expect-store Coins", "expected: expect-store KEY VALUE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string("wait 0\n") + c.line), 1) << c.line;
        EXPECT_EQ(runner.Failure(), std::string("test.script:2: ") + c.line + ": " + c.message);
    }
}

TEST_F(ScriptRunnerTest, FocusStepsReachTheGameAsFocusChanges) {
    auto* input = ui.engine->GetSystem<InputSystem>();
    ASSERT_NE(input, nullptr);
    std::vector<bool> seen;
    input->FocusChanged().Subscribe(
        Callback<bool>::Closure(nullptr, [&](bool focused) { seen.push_back(focused); }));
    // The wait between the two steps lets a second of frames pass, so the exact list below also
    // shows that no further focus change is sent while the focus is away.
    ASSERT_EQ(Run("focus lost\nwait 1\nfocus gained\n"), 0) << runner.Failure();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Quotes keep leading and trailing spaces as part of the value. An empty pair of quotes is a value
// of its own, unlike leaving the value out, which is a usage error.
TEST_F(ScriptRunnerTest, QuotedValuesKeepTheirSpaces) {
    label->text = " 2 pairs ";
    EXPECT_EQ(Run("expect Canvas/Count text \" 2 pairs \""), 0) << runner.Failure();
    label->text = "";
    EXPECT_EQ(Run("expect Canvas/Count text \"\""), 0) << runner.Failure();
}

TEST_F(ScriptRunnerTest, DumpWritesTheLiveTree) {
    TempFolder folder;
    // The test makes no "trees" folder itself, so the dump step has to create the missing parent.
    // The path is quoted in the script in case the temporary folder's name holds a space.
    const auto file = folder.path / "trees" / "tree.json";
    ASSERT_EQ(Run("dump \"" + file.string() + "\""), 0) << runner.Failure();
    const auto tree = nlohmann::json::parse(std::ifstream(file));
    ASSERT_TRUE(tree.is_array());
    // Without this flag, an empty array would skip the loop's checks and the test would pass.
    bool sawCount = false;
    for (const auto& object : tree) {
        if (object["path"] == "Canvas/Count") {
            sawCount = true;
            EXPECT_EQ(object["text"], "0");
            EXPECT_EQ(object["sprite"], "Sprite/Cards/1_b");
        }
        if (object["path"] == "Canvas/Deal Button") {
            EXPECT_EQ(object["interactable"], true);
        }
        if (object["path"] == "Canvas/Panel") {
            EXPECT_EQ(object["active"], false);
        }
    }
    EXPECT_TRUE(sawCount);
}

TEST_F(ScriptRunnerTest, MissingScriptFileFails) {
    EXPECT_EQ(runner.RunFile("/nonexistent/orvanta.script"), 1);
    // The message has no line number because the failure comes before there is a step to blame.
    EXPECT_EQ(runner.Failure(), "cannot read the script /nonexistent/orvanta.script");
}

TEST_F(ScriptRunnerTest, DeviceFolderOrHugeFileWasReadAsAScript) {
    TempFolder folder;
    folder.Write("big.script", std::string(ScriptRunner::maxScriptBytes + 1, '#'));
    // Sits exactly at the cap: the line break and "wait 0" take 7 bytes, which are taken off the
    // run of '#'. The long first line is a comment, so the script passes once its size is
    // accepted.
    folder.Write("edge.script", std::string(ScriptRunner::maxScriptBytes - 7, '#') + "\nwait 0");
    const std::string dir = folder.path.string();
    // A folder and a device are refused for not being regular files, before size matters; reading
    // /dev/zero to its end would never finish.
    const struct {
        const char* name;
        std::filesystem::path file;
        int status;
        std::string failure;
    } cases[] = {
        {"a folder, which read as an empty script", folder.path, 1, "the script " + dir + " is not a file"},
        {"a device that never ends", "/dev/zero", 1, "the script /dev/zero is not a file"},
        {"one byte over the cap", folder.path / "big.script", 1,
         "the script " + dir + "/big.script is larger than 1 MiB"},
        {"at the cap", folder.path / "edge.script", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runner.RunFile(c.file), c.status) << c.name;
        // The last case expects an empty text after three failures, so a passing run must clear
        // what the run before it left.
        EXPECT_EQ(runner.Failure(), c.failure) << c.name;
    }
}

TEST_F(ScriptRunnerTest, HugeLineWasRepeatedInFullInTheLog) {
    const std::string huge(200000, 'x');
    // The shortened form is the first logExcerptLength bytes followed by the full size. The step
    // and the value inside the reason are shortened separately, so both appear cut in one message.
    const std::string cut = std::string(logExcerptLength, 'x') + "... (200000 bytes in all)";
    // A line's excerpt includes its command, so fewer x's fit: "wait " takes 5 bytes, which leaves
    // logExcerptLength - 5 of them and makes the total 200005. The other cases subtract 6 and 25
    // in the same way.
    const struct {
        const char* name;
        std::string script;
        std::string failure;
    } cases[] = {
        {"unknown command", huge, cut + ": unknown command " + cut},
        {"bad wait", "wait " + huge,
         "wait " + std::string(logExcerptLength - 5, 'x') +
             "... (200005 bytes in all): a wait is a number of seconds, not " + cut},
        {"missing object", "click " + huge,
         "click " + std::string(logExcerptLength - 6, 'x') + "... (200006 bytes in all): no object at " +
             cut},
        {"text not seen", "expect Canvas/Count text " + huge,
         "expect Canvas/Count text " + std::string(logExcerptLength - 25, 'x') +
             "... (200025 bytes in all): expected text \"" + cut + "\", saw \"0\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.name;
        EXPECT_EQ(runner.Failure(), "test.script:1: " + c.failure) << c.name;
    }
}

TEST_F(ScriptRunnerTest, GameQuittingMidScriptFailsTheStepsLeft) {
    // Adds a second handler beside the fixture's counter. The click step that causes the quit
    // still passes, and the blame falls on the next step, which never gets its turn.
    ui.canvas->Find("Deal Button")
        ->GetComponent<Button>()
        ->onClick.Subscribe(Callback<>::Closure(nullptr, [this] { ui.engine->RequestQuit(); }));
    EXPECT_EQ(Run("click \"Canvas/Deal Button\"\nexpect Canvas/Count text 1"), 1);
    EXPECT_EQ(runner.Failure(), "test.script:2: expect Canvas/Count text 1: the game quit before this step");
}

// In a window, every frame of every step pumps the window first; the window closed mid-wait ends
// the wait at the next frame and fails the script at that step, while a finished script passes.
TEST_F(ScriptRunnerTest, WindowClosedDuringAScriptStopsItAtThatStep) {
    int pumped = 0;
    // Far above the frames the first script needs, so the window stays open throughout. The
    // callback holds both variables by reference, so the second half changes them without
    // installing it again.
    int closeAt = 1000;
    runner.PumpFramesWith([&] { return ++pumped < closeAt; });
    EXPECT_EQ(Run("wait 0.5\nclick \"Canvas/Deal Button\""), 0);
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(pumped, 32) << "30 frames of waiting and two of clicking";

    pumped = 0;
    closeAt = 10;
    EXPECT_EQ(Run("wait 100\nexpect Canvas/Count text 1"), 1);
    EXPECT_EQ(runner.Failure(), "test.script:1: wait 100: stopped at this step: the window was closed");
    // The tenth call returns false and no further one follows, although a wait of 100 seconds
    // would take thousands of frames.
    EXPECT_EQ(pumped, closeAt);
}

// The store of a saved game: expect-store reads each kind as the text a script writes.
TEST_F(ScriptRunnerTest, ExpectStoreComparesTheStoredValueAsText) {
    TempFolder data;
    auto opened = PreferenceStore::Open(data.path);
    ASSERT_NE(opened.store, nullptr);
    // The engine takes ownership of the store here, so the test goes on through the reference and
    // no longer through opened.store.
    PreferenceStore& store = ui.engine->AddSystem<PreferenceSystem>(std::move(opened.store)).Store();
    store.SetString("SavePlayerDollarCount", "5000");
    store.SetInt("PlayerCurrentLevel", 3);
    store.SetFloat("LevelMapLastPosKey", 0.25f);
    store.SetString("PlayerNameString", "Lucky Player");
    store.SetString("PlayerTitle", "");
    // A value of several words needs no quotes, as Lucky Player shows, while an empty one must be
    // written as "". The number 0.25 is exact in binary, so its text form has no rounding to allow
    // for.
    EXPECT_EQ(Run("expect-store SavePlayerDollarCount 5000\nexpect-store PlayerCurrentLevel 3\n"
                  "expect-store LevelMapLastPosKey 0.25\nexpect-store PlayerNameString Lucky Player\n"
                  "expect-store PlayerTitle \"\"\n"),
              0)
        << runner.Failure();
    // The comparison is between texts, so 3.0 does not match a stored 3. A key that was never
    // written gets its own message and is not read as 0 or as empty.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect-store SavePlayerDollarCount 5600", "found 5000"},
        {"expect-store PlayerCurrentLevel 3.0", "found 3"},
        {"expect-store PlayerTitle none", "found an empty text"},
        {"expect-store PlayerXpNumber 0", "nothing is stored under PlayerXpNumber"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string("wait 0\n") + c.line), 1) << c.line;
        EXPECT_EQ(runner.Failure(), std::string("test.script:2: ") + c.line + ": " + c.message);
    }
}

// The fixture adds no PreferenceSystem, so the step has nothing to read and must fail with a
// reason.
TEST_F(ScriptRunnerTest, ExpectStoreWithoutAStoreFails) {
    EXPECT_EQ(Run("expect-store SavePlayerDollarCount 5000"), 1);
    EXPECT_EQ(runner.Failure(),
              "test.script:1: expect-store SavePlayerDollarCount 5000: the game has no store");
}

// A step the game adds: its words are checked as the script is read, so a bad line stops the
// script before its first step, and it acts in its turn.
TEST_F(ScriptRunnerTest, AddedStepsAreCheckedFirstAndRunInTurn) {
    std::vector<ScriptExtensions::Words> ran;
    // Add takes the step's name, a check run while the script is read, and the action run in turn.
    // The check returns a message to refuse the line, or nullopt to accept it.
    ASSERT_TRUE(runner.Extensions().Add(
        "fix-deal",
        [](const ScriptExtensions::Words& words) -> std::optional<std::string> {
            // The words leave out the command itself, so a bare "fix-deal" arrives as an empty
            // list.
            if (words.empty()) {
                return "expected: fix-deal CARD...";
            }
            return std::nullopt;
        },
        [&](const ScriptExtensions::Words& words) {
            ran.push_back(words);
            // Reading the first word needs no test of its own, because the check has already
            // refused an empty list.
            return words[0] == "none" ? StepResult::Fail("no poker screen is open") : StepResult::Pass();
        }));
    EXPECT_EQ(Run("fix-deal AS \"10 H\"\nclick \"Canvas/Deal Button\"\nfix-deal KD\n"), 0)
        << runner.Failure();
    // The quoted "10 H" arrives as one word with its space kept.
    EXPECT_EQ(ran, (std::vector<ScriptExtensions::Words>{{"AS", "10 H"}, {"KD"}}));
    EXPECT_EQ(clicks, 1);

    ran.clear();
    // The click stands before the bad line, so a count that stays at 1 shows that the whole script
    // is checked before its first step runs.
    EXPECT_EQ(Run("click \"Canvas/Deal Button\"\nfix-deal\n"), 1);
    EXPECT_EQ(runner.Failure(), "test.script:2: fix-deal: expected: fix-deal CARD...");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(clicks, 1) << "nothing ran before the bad line was found";

    // This line passes the check and fails in its action, so the script stops while running and
    // the click after it is not reached.
    EXPECT_EQ(Run("fix-deal none\nclick \"Canvas/Deal Button\"\n"), 1);
    EXPECT_EQ(runner.Failure(), "test.script:1: fix-deal none: no poker screen is open");
    EXPECT_EQ(clicks, 1) << "nothing runs after the failure";
}

TEST_F(ScriptRunnerTest, AStepIsAddedOnceAndNeverOverABuiltInOne) {
    ScriptExtensions& steps = runner.Extensions();
    // The empty check means that any words are accepted, which lets "fix-calls 7 12" through
    // below.
    EXPECT_FALSE(steps.Add("click", {}, [](const ScriptExtensions::Words&) { return StepResult::Pass(); }));
    EXPECT_FALSE(
        steps.Add("expect-store", {}, [](const ScriptExtensions::Words&) { return StepResult::Pass(); }));
    EXPECT_TRUE(
        steps.Add("fix-calls", {}, [](const ScriptExtensions::Words&) { return StepResult::Pass(); }));
    // The refused action would fail with "x", so the passing run below shows that the first one
    // stayed in place.
    EXPECT_FALSE(
        steps.Add("fix-calls", {}, [](const ScriptExtensions::Words&) { return StepResult::Fail("x"); }));
    EXPECT_EQ(Run("fix-calls 7 12\nclick \"Canvas/Deal Button\""), 0) << runner.Failure();
    EXPECT_EQ(clicks, 1) << "the built-in click is still the engine's";
}

// A program without the game's steps reads them as unknown, as a normal run would.
TEST_F(ScriptRunnerTest, WithoutTheGameItsStepsAreUnknown) {
    EXPECT_EQ(Run("fix-deal AS KS"), 1);
    EXPECT_EQ(runner.Failure(), "test.script:1: fix-deal AS KS: unknown command fix-deal");
}

} // namespace
