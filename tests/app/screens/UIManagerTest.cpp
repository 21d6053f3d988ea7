/*
 * Runs the screen manager against a few prefab files written for each test and checks when a
 * screen is created, reused, hidden or destroyed. Tests open screens through the one shared
 * manager, and a callback writes the opened object into a local pointer. Comparing those pointers,
 * and a count raised in Awake, tells a reused screen from a new copy. The fixture registers the
 * component and writes the files before it starts the engine on that folder.
 */
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::testing::TempFolder;
using engine::testing::TestEngine;

namespace {

// Counts its creation steps, so a test can tell a fresh copy from the same one shown again.
struct ScreenProbe final : engine::Component {
    // Static, so it carries over from test to test until the fixture zeroes it.
    static inline int created = 0;
    void Awake() override { ++created; }
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        engine::ComponentRegistry::Global().Register<ScreenProbe>("ScreenProbe");
        // Only this prefab carries the probe, so opening QuitUI leaves the count alone.
        folder.Write("Prefabs/Common/MessageBox.prefab", R"({"name": "MessageBox",
            "components": [{"type": "ScreenProbe"}]})");
        folder.Write("Prefabs/Common/QuitUI.prefab", R"({"name": "QuitUI"})");
        engine = std::make_unique<TestEngine>(folder.path);
        Object* canvas = engine->scene().CreateObject("Canvas");
        uiRoot = engine->scene().CreateObject("UIRoot", canvas);
        ScreenProbe::created = 0;
    }

    UIManager& manager() { return UIManager::instance(); }
    // The pointer behind out must outlive the callback; it stays null if no screen opens.
    UIManager::OpenCallback Remember(Object** out) {
        return UIManager::OpenCallback::Closure(nullptr, [out](Object* screen) { *out = screen; });
    }

    // Declared before the engine, so the files are removed only after the engine is gone.
    TempFolder folder;
    std::unique_ptr<TestEngine> engine;
    Object* uiRoot = nullptr;
};

TEST_F(UIManagerTest, OpensUnderTheRootAndCallsBackWithinTheCall) {
    Object* opened = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&opened));
    // No frame has run yet, so a non-null pointer proves the callback ran inside OpenUI.
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Parent(), uiRoot);
    EXPECT_EQ(ScreenProbe::created, 1);
}

TEST_F(UIManagerTest, ReopeningBringsTheSameCopyToTheFrontWithTheNewCallback) {
    Object* first = nullptr;
    Object* second = nullptr;
    Object* quit = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&first));
    // Puts another screen in front, so only a reorder can make the first one the last child again.
    manager().OpenUI(UIType::QuitUI, Remember(&quit));
    manager().OpenUI(UIType::MessageBoxUI, Remember(&second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(ScreenProbe::created, 1) << "the creation step does not run again";
    EXPECT_EQ(uiRoot->Child(uiRoot->ChildCount() - 1), first) << "drawn above the others";
}

TEST_F(UIManagerTest, CloseWithDestructionMakesTheNextOpenAFreshCopy) {
    Object* first = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&first));
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<Object> firstRef(first);
    manager().Close(UIType::MessageBoxUI, true, false);
    EXPECT_FALSE(firstRef);
    Object* second = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&second));
    EXPECT_NE(second, nullptr);
    // The count proves a fresh copy; an address could be reused by the new object.
    EXPECT_EQ(ScreenProbe::created, 2);
}

TEST_F(UIManagerTest, CloseWithoutDestructionHidesAndTheNextOpenShowsTheSameCopy) {
    Object* first = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&first));
    manager().Close(UIType::MessageBoxUI, false, false);
    EXPECT_FALSE(first->ActiveSelf());
    Object* second = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(UIManagerTest, KeysIgnoreLetterCase) {
    Object* first = nullptr;
    Object* second = nullptr;
    manager().OpenUI(GameAsset("COMMON", "prefabs/common/messagebox"), Remember(&first));
    manager().OpenUI(UIType::MessageBoxUI, Remember(&second));
    EXPECT_EQ(first, second);
}

TEST_F(UIManagerTest, MissingTemplateOpensNothingAndNeverCallsBack) {
    bool called = false;
    // The folder holds no prefab for this screen.
    manager().OpenUI(UIType::ShopPanel,
                     UIManager::OpenCallback::Closure(nullptr, [&](Object*) { called = true; }));
    manager().OpenUI(nullptr);
    manager().Close(UIType::ShopPanel);
    EXPECT_FALSE(called);
    EXPECT_EQ(uiRoot->ChildCount(), 0u);
}

TEST_F(UIManagerTest, AScreenDestroyedElsewhereIsOpenedAgain) {
    Object* first = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&first));
    // Goes around Close, so the manager is not told that its screen is gone.
    engine->scene().Destroy(first);
    engine->Frame();
    Object* second = nullptr;
    manager().OpenUI(UIType::MessageBoxUI, Remember(&second));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ScreenProbe::created, 2);
}

} // namespace
