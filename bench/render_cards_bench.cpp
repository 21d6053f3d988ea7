// The time to draw one frame of a 50-hand table: 250 card images over a background, with the
// software renderer (screenshots, and windows without graphics acceleration) and with the
// default renderer of a window (hidden; under SDL's offscreen driver that may itself be a
// software implementation, which the label names). Run with SDL_VIDEODRIVER=offscreen where
// there is no display. Cards come from <build>/resources/Sprite/Cards when the generators have
// run, else plain 150 x 210 pictures are made in a temporary folder.
#include "engine/backend/Screenshot.h"
#include "engine/host/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace engine;

constexpr int hands = 50;
constexpr int cardsPerHand = 5;
// The layout, the software surface and the hidden windows all use this size, so their figures
// compare like with like.
constexpr int width = 1334;
constexpr int height = 750;

// Finds or makes the folder the card pictures load from. Only a folder made here is recorded in
// owned, and only that one is deleted at the end.
class CardFolder final {
public:
    CardFolder() {
        std::error_code error;
        // Takes the folder two levels up from the running program: <build>/bench/program leads to
        // <build>/resources. If the link can't be read, error is set and the pictures are made
        // instead.
        const auto built =
            std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
        if (!error && std::filesystem::is_directory(built / "Sprite/Cards")) {
            root = built;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        // mkdtemp writes the final name into the pattern's own buffer, which is why the pattern is
        // a mutable string.
        root = owned = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "Sprite/Cards");
        for (int card = 0; card < 52; ++card) {
            SDL_Surface* face = SDL_CreateRGBSurfaceWithFormat(0, 150, 210, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(face, nullptr, SDL_MapRGBA(face->format, 255, 255, 255, 255));
            // Card 0 becomes 1_a.png, card 13 1_b.png and card 51 13_d.png. BuildTable forms its
            // names by the same rule, so the two must change together.
            const auto file =
                root / "Sprite/Cards" / (std::to_string(card % 13 + 1) + "_" + "abcd"[card / 13] + ".png");
            IMG_SavePNG(face, file.string().c_str());
            SDL_FreeSurface(face);
        }
    }
    CardFolder(const CardFolder&) = delete;
    CardFolder& operator=(const CardFolder&) = delete;
    ~CardFolder() {
        std::error_code error;
        if (!owned.empty()) {
            // The error_code form doesn't throw on a failed removal, which matters in a
            // destructor.
            std::filesystem::remove_all(owned, error);
        }
    }

    std::filesystem::path root;

private:
    std::filesystem::path owned;
};

const CardFolder& Cards() {
    // Made on first use and kept until the program exits, so all the benchmarks share one set of
    // pictures and the files outlast every engine that loads them.
    static const CardFolder folder;
    return folder;
}

ResourceIndex IndexOfCards() {
    ResourceIndex index;
    index.AddRoot(Cards().root);
    return index;
}

// Ten rows of five hands, each hand a row of five cards, as the table lays out 50 hands.
void BuildTable(Engine& engine) {
    Scene& scene = engine.GetScene();
    Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Object* background = scene.CreateObject("Background", canvas);
    background->EnsureRect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    background->AddComponent<Image>()->color = Color::FromBytes(0, 90, 40);
    constexpr Vector2 card{40, 56};
    for (int hand = 0; hand < hands; ++hand) {
        for (int slot = 0; slot < cardsPerHand; ++slot) {
            Object* object = scene.CreateObject("Card", canvas);
            RectTransform& rect = object->EnsureRect();
            rect.sizeDelta = card;
            // The first card sits at (-540, -300) and the last, slot 4 of hand 49, at (548, 294).
            // Cards 40 wide at steps of 42 leave a gap of 2, and a hand 208 wide at steps of 230
            // leaves 22 before the next.
            rect.anchoredPosition = {static_cast<float>((hand % 5) * 230 + slot * 42) - 540,
                                     static_cast<float>(hand / 5) * 66 - 300};
            // Wraps after 52 cards, so the 250 images use every picture four or five times.
            const int index = (hand * cardsPerHand + slot) % 52;
            const std::string name = std::to_string(index % 13 + 1) + "_" + "abcd"[index / 13];
            object->AddComponent<Image>()->sprite =
                engine.GetResources().Load<Sprite>("Sprite/Cards/" + name);
        }
    }
    // The layout is worked out once here, because the timed loops build and draw the list without
    // stepping the engine.
    RenderSystem::UpdateLayout(scene, {width, height});
}

// Times the whole path from scene to pixels on the given renderer. The scene is built before the
// loop and doesn't change, so each iteration draws the same frame.
void DrawFrames(benchmark::State& state, SdlRenderer& renderer, bool present) {
    Engine engine(IndexOfCards());
    BuildTable(engine);
    DrawList list;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        RenderSystem::BuildDrawList(engine.GetScene(), list);
        renderer.Draw(list, Color::Black());
        // Reading a pixel waits until the frame is really drawn, on any renderer.
        SDL_RenderReadPixels(renderer.Handle(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // Comes after the read, since SDL treats the back buffer as invalid once it has been
        // presented. A surface has no window to show, so its caller passes false.
        if (present) {
            SDL_RenderPresent(renderer.Handle());
        }
        benchmark::DoNotOptimize(pixel);
    }
    // The list still holds the last frame built, which stands for all of them.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(renderer.Name());
}

// The share of a frame spent turning the scene into draw commands, with no renderer involved; set
// against the DrawFrame figures, it shows what the drawing itself adds.
void BM_BuildDrawList(benchmark::State& state) {
    Engine engine(IndexOfCards());
    BuildTable(engine);
    DrawList list;
    for (auto _ : state) {
        RenderSystem::BuildDrawList(engine.GetScene(), list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}

void BM_DrawFrame_SoftwareSurface(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = SdlRenderer::ForSurface(target);
    if (!renderer) {
        state.SkipWithError("no software renderer");
    } else {
        DrawFrames(state, *renderer, false);
    }
    // The renderer draws into the surface, so it has to go before the surface is freed.
    renderer.reset();
    SDL_FreeSurface(target);
}

// Returns null if either the window or the renderer can't be made, destroying a window left
// without a renderer. On success both handles pass to the SdlRenderer, and nothing here destroys
// them afterwards.
std::unique_ptr<SdlRenderer> HiddenWindow(Uint32 rendererFlags) {
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, rendererFlags) : nullptr;
    if (renderer == nullptr) {
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, window);
}

void DrawInWindow(benchmark::State& state, Uint32 rendererFlags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // The renderer lives only inside this if, so it is gone before the video subsystem is shut
    // down below.
    if (auto renderer = HiddenWindow(rendererFlags)) {
        DrawFrames(state, *renderer, true);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_DrawFrame_DefaultWindow(benchmark::State& state) {
    // No flags leaves the choice of renderer to SDL; the label shows which one it took.
    DrawInWindow(state, 0);
}

void BM_DrawFrame_SoftwareWindow(benchmark::State& state) {
    // Same window and same presenting as the default case, so the two differ only in the renderer
    // asked for.
    DrawInWindow(state, SDL_RENDERER_SOFTWARE);
}

// What --screenshot costs: a fresh software renderer that uploads every texture, then draws.
void BM_Screenshot(benchmark::State& state) {
    // Built outside the loop, so loading the pictures and laying out the table are not part of the
    // time.
    Engine engine(IndexOfCards());
    BuildTable(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderScreenshot(engine));
    }
}

BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
// Wall time: an accelerated renderer does its work outside this thread.
BENCHMARK(BM_DrawFrame_SoftwareSurface)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawFrame_SoftwareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawFrame_DefaultWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv; anything left over is a
    // mistyped or unknown option and stops the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
