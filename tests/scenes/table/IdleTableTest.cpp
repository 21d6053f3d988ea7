#include "TableSession.h"

#include "app/data/TimeHelper.h"
#include "engine/backend/Screenshot.h"
#include "engine/clip/Animation.h"
#include "engine/host/FrameLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/Tween.h"
#include "support/CountingRenderer.h"
#include "support/FakeLoopPlatform.h"

#include <SDL.h>
#include <cstring>

namespace {

using engine::testing::CountingRenderer;
using engine::testing::FakeLoopPlatform;

// The 50-hand table in a window of the test's: a counting renderer sees the frames, and the
// window's loop runs on a fake clock once a round has been played. The wall clock stands still:
// the lobby under the table is drawn too, and its bonus would tick each second.
class IdleTable : public TableSession {
protected:
    IdleTable() : TableSession(std::make_unique<CountingRenderer>()) {
        TimeHelper::SetClock([still = TimeHelper::Read()] { return still; });
        output =
            &static_cast<CountingRenderer&>(game.engine().GetSystem<engine::RenderSystem>()->GetRenderer());
        hands = 50;
        Settings(5);
        PlayerGlobalData::PlayerDollarCount(500000);
        OpenRoom(1);
        Click("Bottom/DealDraw");
        player().Wait(0.5);
        Click("Bottom/DealDraw");
        SecondsUntilLabel("DEAL");
    }

    ~IdleTable() override { TimeHelper::SetClock({}); }

    void RunFor(double seconds) {
        engine::testing::RunLoopUntil(loop, platform, platform.Elapsed() + seconds);
    }

    // Frames drawn over `seconds` of the loop.
    std::size_t FramesOver(double seconds) {
        const std::size_t before = output->Frames();
        RunFor(seconds);
        return output->Frames() - before;
    }

    void Tap(const std::string& relative) {
        const auto centre = player().CentreOf(Path(relative));
        ASSERT_TRUE(centre) << relative;
        auto& input = *game.engine().GetSystem<engine::InputSystem>();
        input.OnPointerMove(*centre);
        input.OnPointerDown(0, *centre);
        loop.Step();
        input.OnPointerUp(0, *centre);
    }

    CountingRenderer* output = nullptr;
    FakeLoopPlatform platform;
    engine::FrameLoop loop{game.engine(), platform.Make()};
};

TEST_F(IdleTable, PresentsNoFrameOnceItsAnimationsEnd) {
    RunFor(10); // the win counts up, the cards settle
    const double gameTime = engine::Time::Now();
    EXPECT_EQ(FramesOver(30), 0u);
    EXPECT_NEAR(engine::Time::Now() - gameTime, 30, 0.1) << "the game still steps with the real time";
}

TEST_F(IdleTable, EachKindOfChangeCausesAFrameAndTheTableRestsAgain) {
    const struct {
        const char* name;
        std::function<void()> change;
        bool rests = true; // the table comes to rest again after it
    } changes[] = {
        {"a text change",
         [&] {
             player().Find(Path("Header/WinFrame/Win"))->GetComponent<engine::Text>()->SetText("WIN: $1.00");
         }},
        {"a tween",
         [&] {
             engine::Tween::Move(player().Find(Path("Bottom/DealDraw")), {700, 60}, 0.3f);
         }},
        {"a clip",
         [&] {
             auto clips = game.engine().GetScene().FindComponents<engine::Animation>();
             ASSERT_FALSE(clips.empty());
             EXPECT_TRUE(clips.front()->Play());
         }},
        {"a click",
         [&] {
             Tap("Bottom/DealDraw");
             loop.Step();
             EXPECT_EQ(Text("Bottom/DealDraw/Text"), "DRAW") << "the click dealt";
         },
         false},
        {"a shown screen", [&] { UIManager::instance().OpenUI(UIType::ShopPanel); }},
    };
    RunFor(10);
    bool atRest = true;
    for (const auto& c : changes) {
        if (atRest) {
            ASSERT_EQ(FramesOver(2), 0u) << "at rest before " << c.name;
        }
        atRest = c.rests;
        const std::size_t before = output->Frames();
        c.change();
        RunFor(0.1);
        EXPECT_GT(output->Frames(), before) << c.name;
        RunFor(8);
    }
}

// The frame drawn after a long idle spell is the whole picture, as a fresh screenshot draws it.
TEST_F(IdleTable, FrameAfterAnIdleSpellIsTheFullPicture) {
    RunFor(30);
    const std::size_t before = output->Frames();
    player().Find(Path("Header/WinFrame/Win"))->GetComponent<engine::Text>()->SetText("WIN: $2.00");
    loop.Step();
    ASSERT_EQ(output->Frames(), before + 1);

    engine::DrawList fresh;
    engine::RenderSystem::BuildDrawList(game.engine().GetScene(), fresh);
    EXPECT_TRUE(output->Last() == fresh);

    const engine::SurfacePtr expected = engine::RenderScreenshot(game.engine());
    ASSERT_TRUE(expected);
    engine::SurfacePtr drawn(
        SDL_CreateRGBSurfaceWithFormat(0, expected->w, expected->h, 32, SDL_PIXELFORMAT_ARGB8888));
    auto renderer = engine::SdlRenderer::ForSurface(drawn.get());
    renderer->DrawFrame(output->Last(), output->LastBackground());
    ASSERT_EQ(drawn->pitch, expected->pitch);
    EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels, static_cast<std::size_t>(drawn->pitch * drawn->h)),
              0);
}

} // namespace
