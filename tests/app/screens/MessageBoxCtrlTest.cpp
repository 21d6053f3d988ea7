/*
 * Drives message boxes built from the game's real templates through their life: opening, scaling
 * in, answering, shrinking and closing. The fixture sets up input, events, tweens and clips around
 * a canvas whose UIRoot receives the boxes. Open makes a box and hands back the new child, Wait
 * steps time so that the tweens advance, Press raises a button's event, and Record gathers answers
 * in one list. Boxes opened in the same test share that list, so its order shows which answer came
 * first.
 */
#include "app/screens/MessageBoxCtrl.h"

#include "app/screens/MessageBoxType.h"
#include "app/screens/UIType.h"
#include "engine/clip/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/events/EventSystem.h"
#include "engine/host/EngineComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/script/SceneDriver.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Object;
using engine::Ref;
using engine::testing::TestEngine;

namespace {

constexpr double frame = 1.0 / 60.0;

// The real templates under "Canvas/UIRoot", with tweens and clips running.
class MessageBoxCtrlTest : public ::testing::Test {
protected:
    MessageBoxCtrlTest() : engine(ORVANTA_RESOURCE_DIR) {
        engine::RegisterEngineComponents();
        SetUpGame();
        engine->AddSystem<engine::InputSystem>(*engine);
        engine->AddSystem<engine::EventSystem>(*engine);
        engine->AddSystem<engine::TweenSystem>(engine->GetClock());
        engine->AddSystem<engine::AnimationSystem>(engine->GetClock());
        Object* canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas->EnsureRect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {1334, 750};
        uiRoot = engine.scene().CreateObject("UIRoot", canvas);
        uiRoot->EnsureRect().anchorMax = {1, 1};
    }

    MessageBoxCtrl::AnswerCallback Record() {
        return MessageBoxCtrl::AnswerCallback::Closure(nullptr,
                                                       [this](bool answer) { answers.push_back(answer); });
    }
    void Wait(double seconds) { engine->StepSeconds(seconds, frame); }
    Object* Open(const GameAsset& boxType, bool query, bool reSetContent = true) {
        // A box is new only if the child count grew. When an open copy is reused or the template
        // is missing, the count stays the same and the result is null.
        const auto before = uiRoot->ChildCount();
        if (query) {
            MessageBoxCtrl::OpenQueryBox(boxType, "Bingo Rules", "Daub the numbers called.", Record(),
                                         reSetContent);
        } else {
            MessageBoxCtrl::OpenMessageBox(boxType, "Bingo Rules", "Daub the numbers called.", Record(),
                                           reSetContent);
        }
        return uiRoot->ChildCount() > before ? uiRoot->Child(uiRoot->ChildCount() - 1) : nullptr;
    }
    static std::string TextAt(const Object& box, const char* path) {
        const Object* child = box.Find(path);
        const auto* text = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing text apart from an empty one, which one of the cases below
        // expects.
        return text != nullptr ? text->text : "<missing>";
    }
    // Asks for the state in the hierarchy, so a button under an inactive parent counts as hidden.
    // The path must exist, since the result of Find is used unchecked.
    static bool Shown(const Object& box, const char* button) { return box.Find(button)->ActiveInHierarchy(); }
    // Raises the event directly, without a pointer, so it also reaches a button that is hidden or
    // on a box already closing.
    static void Press(const Object& box, const char* button) {
        box.Find(button)->GetComponent<engine::Button>()->onClick.Raise();
    }

    TestEngine engine;
    Object* uiRoot = nullptr;
    std::vector<bool> answers;
};

TEST_F(MessageBoxCtrlTest, TemplatesBuildCleanlyWithEveryChildTheBoxLooksUp) {
    for (const GameAsset& boxType : {UIType::MessageBoxUI, MessageBoxType::BingoTip}) {
        SCOPED_TRACE(boxType.prefabName);
        const auto source = engine->GetResources().Load<engine::Template>(boxType.prefabName);
        ASSERT_TRUE(source);
        engine::TemplateBuilder builder(engine->GetResources(), engine::ComponentRegistry::Global());
        Object* box = builder.Instantiate(*source, *uiRoot);
        // The first error is read only when the expectation fails, so an empty list is never asked
        // for its front.
        EXPECT_TRUE(builder.Errors().empty()) << builder.Errors().front();
        EXPECT_NE(box->GetComponent<MessageBoxCtrl>(), nullptr);
        for (const char* text : {"Content/Tile", "Content/Content"}) {
            EXPECT_NE(TextAt(*box, text), "<missing>") << text;
        }
        for (const char* button : {"Content/Yes", "Content/No", "Content/Ok"}) {
            ASSERT_NE(box->Find(button), nullptr) << button;
            EXPECT_NE(box->Find(button)->GetComponent<engine::Button>(), nullptr) << button;
        }
    }
}

TEST_F(MessageBoxCtrlTest, ShowsItsTextsAndTheButtonsOfItsKind) {
    const struct {
        const char* name;
        bool query;
        // When false, the texts passed in are ignored and the template's own stay: "Tips" and an
        // empty content.
        bool reSetContent;
        const char* title;
        const char* content;
    } cases[] = {
        {"message box", false, true, "Bingo Rules", "Daub the numbers called."},
        {"query box", true, true, "Bingo Rules", "Daub the numbers called."},
        {"template texts kept", false, false, "Tips", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object* box = Open(MessageBoxType::BingoTip, c.query, c.reSetContent);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Name(), "MessageBoxBingoTip");
        engine.Frame();
        EXPECT_EQ(TextAt(*box, "Content/Tile"), c.title);
        EXPECT_EQ(TextAt(*box, "Content/Content"), c.content);
        EXPECT_EQ(Shown(*box, "Content/Yes"), c.query);
        EXPECT_EQ(Shown(*box, "Content/No"), c.query);
        EXPECT_EQ(Shown(*box, "Content/Ok"), !c.query);
        // With this copy still open, the next case would reuse it and Open would return null.
        engine.scene().Destroy(box);
        engine.Frame();
    }
}

TEST_F(MessageBoxCtrlTest, ContentScalesInOverThreeTenthsOfASecond) {
    Object* box = Open(MessageBoxType::BingoTip, false);
    const Object* content = box->Find("Content");
    // No time has passed yet, so the scale must be 0 from the opening call itself, before any
    // frame.
    EXPECT_EQ(content->LocalScale().x, 0);
    Wait(0.15);
    // Half of 0.3 s gives 0.5; at an even pace one step of 1/60 s adds about 0.056, so 0.06 allows
    // for one frame either way.
    EXPECT_NEAR(content->LocalScale().x, 0.5, 0.06);
    Wait(0.16);
    EXPECT_EQ(content->LocalScale().x, 1);
}

TEST_F(MessageBoxCtrlTest, AnswersOnceEvenWhenPressedTwiceDuringItsClose) {
    const struct {
        bool query;
        const char* button;
        bool answer;
    } cases[] = {{false, "Content/Ok", true}, {true, "Content/Yes", true}, {true, "Content/No", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        answers.clear();
        // A Ref tests false once its object is destroyed, which lets the test see the box close; a
        // plain pointer would dangle.
        const Ref<Object> box(Open(MessageBoxType::BingoTip, c.query));
        Wait(0.5);
        Press(*box, c.button);
        // The answer comes with the press itself, not at the end of the shrinking.
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        Wait(0.1);
        Press(*box, c.button);
        // After Yes this presses No, so a second answer would show up as a contradicting false.
        Press(*box, c.query ? "Content/No" : "Content/Ok");
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << "the box keeps its first answer";
        EXPECT_LT(box->Find("Content")->LocalScale().x, 1) << "it shrinks";
        Wait(0.25);
        EXPECT_FALSE(box) << "closed 0.3 s after the answer";
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(MessageBoxCtrlTest, ABoxPressedTwiceDuringItsCloseDoesNotCloseTheNextBox) {
    Object* first = Open(MessageBoxType::BingoTip, false);
    Wait(0.5);
    Press(*first, "Content/Ok");
    Wait(0.2);
    Press(*first, "Content/Ok");
    // It is now 0.35 s after the first press, so the first box has closed. A second close begun by
    // the press at 0.2 s would fall at 0.5 s, when the next box, of the same type, is 0.15 s old.
    Wait(0.15);
    const Ref<Object> next(Open(MessageBoxType::BingoTip, false));
    ASSERT_TRUE(next);
    Wait(1);
    EXPECT_TRUE(next) << "no late close of the first box reaches the second";
    Press(*next, "Content/Ok");
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(MessageBoxCtrlTest, ASecondBoxClosesWithoutClosingTheFirst) {
    const Ref<Object> first(Open(MessageBoxType::BingoTip, true));
    // Of another type, so it gets a copy of its own instead of reusing the first.
    const Ref<Object> second(Open(UIType::MessageBoxUI, false));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ASSERT_NE(first.Get(), second.Get());
    Wait(0.5);
    Press(*second, "Content/Ok");
    Wait(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    Press(*first, "Content/No");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MessageBoxCtrlTest, OpenedAgainWhileClosingItStaysOpenForTheNewOpener) {
    const Ref<Object> box(Open(MessageBoxType::BingoTip, false));
    Wait(0.5);
    Press(*box, "Content/Ok");
    // Only 0.1 s into the 0.3 s close, so the box is still there to be reused, now as a query box.
    Wait(0.1);
    EXPECT_EQ(Open(MessageBoxType::BingoTip, true), nullptr) << "the open copy is reused";
    Wait(1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Find("Content")->LocalScale().x, 1);
    EXPECT_TRUE(Shown(*box, "Content/Yes"));
    Press(*box, "Content/No");
    // True came from the first opening and false from the second: opening a box again lets it
    // answer again.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MessageBoxCtrlTest, APlayersClickOnOkAnswersAndClosesTheBox) {
    const Ref<Object> box(Open(MessageBoxType::BingoTip, false));
    engine::SceneDriver player(*engine);
    player.Wait(0.5);
    // Clicks by scene path as a player would, covering the route from click to button that Press
    // skips.
    EXPECT_TRUE(player.Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok").ok);
    EXPECT_EQ(answers, std::vector<bool>{true});
    player.Wait(0.5);
    EXPECT_FALSE(box);
}

TEST_F(MessageBoxCtrlTest, MissingTemplateOpensNothingAndNeverAnswers) {
    EXPECT_EQ(Open(GameAsset("messageBox", "Prefabs/Common/MessageBox/NoSuchBox"), false), nullptr);
    Wait(1);
    EXPECT_EQ(uiRoot->ChildCount(), 0u);
    EXPECT_TRUE(answers.empty());
}

} // namespace

// The longest text a box shows: the speed round's rules, line ends and all.
TEST_F(MessageBoxCtrlTest, TitleBodyAndButtonsNeverOverlapAtTheLongestRules) {
    // The curly apostrophes, mixed line ends and run of 26 spaces are part of the test, since they
    // bear on how the text is laid out.
    const std::string rules =
        std::string("  Reward Way: 5 horizontal,5 vertical, 2 diagonal and the corner.") + "\n\r\n\r" +
        "  Rules: No bad daub, it\u2019s will cost 3s; when the timer is out,the round is over. " +
        "\n\r\n\r" + std::string(26, ' ') + "Let\u2019s go bingo! ";
    for (const bool query : {false, true}) {
        SCOPED_TRACE(query ? "query box" : "message box");
        const auto before = uiRoot->ChildCount();
        if (query) {
            MessageBoxCtrl::OpenQueryBox(MessageBoxType::BingoTip, "Speed Bingo", rules, Record(), true);
        } else {
            MessageBoxCtrl::OpenMessageBox(MessageBoxType::BingoTip, "Speed Bingo", rules, Record(), true);
        }
        ASSERT_GT(uiRoot->ChildCount(), before);
        Object* box = uiRoot->Child(uiRoot->ChildCount() - 1);
        // Lets the 0.3 s scale-in end before anything is measured.
        Wait(0.5);
        struct Area {
            const char* path;
            engine::Vector2 min;
            engine::Vector2 max;
        };
        std::vector<Area> areas;
        for (const char* path :
             {"Content/Tile", "Content/Content", "Content/Yes", "Content/No", "Content/Ok"}) {
            const Object* part = box->Find(path);
            ASSERT_NE(part, nullptr) << path;
            // Ok is hidden in a query box, Yes and No in a message box; a hidden button takes no
            // room and must not count as an overlap.
            if (!part->ActiveInHierarchy()) {
                continue;
            }
            // All are children of the content, so their rectangles share its space.
            areas.push_back({path, part->RectMin() + part->LocalPosition(),
                             part->RectMin() + part->LocalPosition() + part->RectSize()});
            if (const auto* text = part->GetComponent<engine::Text>()) {
                const engine::Vector2 block = text->PreferredSize();
                EXPECT_LE(block.y, part->RectSize().y + 0.5f) << path << " stays within its height";
                // Keeps a text from meeting the height limit by shrinking too far.
                EXPECT_GE(text->ShownFontSize(), 16) << path << " stays readable";
            }
        }
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Two areas are apart if one ends at or before the start of the other on either
                // axis, so touching edges pass, such as x from 0 to 100 beside x from 100 to 200.
                const bool apart = areas[i].max.x <= areas[j].min.x || areas[j].max.x <= areas[i].min.x ||
                                   areas[i].max.y <= areas[j].min.y || areas[j].max.y <= areas[i].min.y;
                EXPECT_TRUE(apart) << areas[i].path << " and " << areas[j].path;
            }
        }
        // Left open, the message box would be reused by the query pass, and the check that the
        // child count grew would fail.
        engine.scene().Destroy(box);
        engine.Frame();
    }
}
