#include "app/screens/LoadUICtrl.h"
#include "engine/host/EngineComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TestEngine;

namespace {

// The loading bar on the real template, stepped at 0.1 s: it runs for its time once started,
// and hurries from where it stands to full in exactly one second once its condition holds.
class LoadingBar {
public:
    LoadingBar() : engine(ORVANTA_RESOURCE_DIR) {
        engine::RegisterEngineComponents();
        SetUpGame();
        screen = engine->Instantiate("Prefabs/Common/LoadingUI");
        bar = screen->GetComponent<LoadUICtrl>();
    }

    std::string Shown() const {
        return screen->Find("Content/ProgressText/Text")->GetComponent<engine::Text>()->text;
    }
    void RunUntil(double time) {
        while (engine::Time::Now() + engine::timeTolerance < time) {
            engine.Frame(0.1);
        }
    }

    TestEngine engine;
    engine::Object* screen = nullptr;
    LoadUICtrl* bar = nullptr;
};

TEST(LoadUICtrl, StaysStillUntilStartedAndRoundsThePercentageUp) {
    LoadingBar loading;
    EXPECT_EQ(loading.Shown(), "Loading:0%");
    loading.RunUntil(1);
    EXPECT_EQ(loading.Shown(), "Loading:0%");
    loading.bar->maxWaitTime = 1000;
    loading.bar->StartLoad();
    loading.RunUntil(2); // one second of a thousand: 0.001 shows as 1 %
    EXPECT_EQ(loading.Shown(), "Loading:1%");
}

TEST(LoadUICtrl, AReadyConditionFinishesTheBarOneSecondLater) {
    const struct {
        double readyAt;
        double fullAt;
    } cases[] = {{2.4, 3.4}, {5.5, 6.5}};
    for (const auto& c : cases) {
        LoadingBar fresh;
        bool ready = false;
        int finished = 0;
        fresh.bar->maxWaitTime = 6;
        fresh.bar->waitThing = [&ready] { return ready; };
        fresh.bar->onFinish = engine::Callback<>::Closure(nullptr, [&finished] { ++finished; });
        fresh.bar->StartLoad();
        fresh.RunUntil(c.readyAt - 0.1);
        ready = true; // seen by the frame at readyAt
        fresh.RunUntil(c.fullAt - 0.1);
        EXPECT_LT(fresh.bar->m_Slider->Value(), 1.0f) << "ready at " << c.readyAt;
        fresh.RunUntil(c.fullAt);
        EXPECT_EQ(fresh.bar->m_Slider->Value(), 1.0f) << "ready at " << c.readyAt;
        EXPECT_EQ(fresh.Shown(), "Loading:100%") << "ready at " << c.readyAt;
        fresh.RunUntil(c.fullAt + 1);
        EXPECT_EQ(finished, 1) << "ready at " << c.readyAt;
    }
}

} // namespace
