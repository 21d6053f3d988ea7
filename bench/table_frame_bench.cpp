// The CPU time of one frame of the real 50-hand table while its cards turn after a draw: the
// game's frame (scheduler, clips, tweens), the layout, the draw list and the drawing, with the
// software renderer and with a hidden window's default renderer (under SDL's offscreen driver
// that may itself be software; the label names it). Run with SDL_VIDEODRIVER=offscreen where
// there is no display; the resources are <build>/resources.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "poker/rules/PayoutController.h"
#include "poker/table/GamePanel.h"
#include "poker/table/MultiButtomUI.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr int width = 1334;
constexpr int height = 750;
constexpr double frame = 1.0 / 60.0;

std::filesystem::path Resources() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

// The game with its table open on 50 hands at the slowest speed, so a draw's reveal lasts long.
class Table50 {
public:
    Table50() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        data = mkdtemp(pattern.data());
        engine::RegisterEngineComponents();
        SetUpGame();
        engine::GameHost::Options options;
        options.dataFolder = data;
        options.resourceDir = Resources();
        options.links = engine::OsServices::LinkMode::Record;
        host = std::move(engine::GameHost::Open(std::move(options)).host);
        host->LoadScene();
        PrefsKeys::isAcceptPrivateKey.Set(true);
        PrefsKeys::LineKey.Set("VideoPokers", true);
        PlayerGlobalData::UsedHandCountIndex(5);
        PrefsKeys::LastSpeedValueKey.Set(1);
        PlayerGlobalData::PlayerDollarCount(1'000'000'000);
        Engine().StepSeconds(3.2, frame);
        PlayerGlobalData::PayoutConfigMode =
            PayoutController::instance().GetPayoutConfig("BuildJacksOrBetter");
        UIManager::instance().OpenUI(UIType::GameMultiVPPanel);
        Engine().StepSeconds(0.6, frame);
    }
    Table50(const Table50&) = delete;
    Table50& operator=(const Table50&) = delete;
    ~Table50() {
        host.reset();
        std::error_code error;
        std::filesystem::remove_all(data, error);
    }

    engine::Engine& Engine() { return host->GetEngine(); }

    // Deals, draws and waits until the first display rows are turning.
    void StartReveal() {
        GamePanel& table = *GamePanel::instance;
        table.Spin();
        Engine().StepSeconds(3, frame);
        table.Spin();
        Engine().StepSeconds(1, frame);
    }
    bool Revealing() const { return MultiButtomUI::instance->DealDraw_Text->text == "DRAW"; }

private:
    std::filesystem::path data;
    std::unique_ptr<engine::GameHost> host;
};

void DrawFrames(benchmark::State& state, engine::SdlRenderer& renderer) {
    Table50 table;
    table.StartReveal();
    engine::DrawList list;
    for (auto _ : state) {
        if (!table.Revealing()) {
            state.PauseTiming();
            table.StartReveal();
            state.ResumeTiming();
        }
        table.Engine().Step(frame);
        engine::RenderSystem::UpdateLayout(table.Engine().GetScene(), {width, height});
        engine::RenderSystem::BuildDrawList(table.Engine().GetScene(), list);
        renderer.Draw(list, engine::Color::Black());
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        // Reading a pixel waits until the frame is really drawn, on any renderer.
        SDL_RenderReadPixels(renderer.Handle(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.SetLabel(renderer.Name());
}

void BM_TableFrame_Software(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (auto renderer = engine::SdlRenderer::ForSurface(target)) {
        DrawFrames(state, *renderer);
    } else {
        state.SkipWithError("no software renderer");
    }
    SDL_FreeSurface(target);
}

void BM_TableFrame_DefaultWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* handle = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (handle == nullptr) {
        state.SkipWithError(SDL_GetError());
    } else {
        engine::SdlRenderer renderer(handle, window);
        DrawFrames(state, renderer);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_TableFrame_Software)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TableFrame_DefaultWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
