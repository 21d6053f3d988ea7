#include "engine/backend/SdlBackend.h"

#include "engine/backend/RendererChoice.h"
#include "engine/backend/WindowState.h"
#include "engine/input/Letterbox.h"

#include <SDL_opengl.h>
#include <algorithm>
#include <spdlog/spdlog.h>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// SDL's button numbers to the pointer's: 0 left, 1 right, 2 middle; -1 for the others.
int PointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// Whether the renderer draws through a GL that itself runs on the processor (llvmpipe and its
// kin, which is what a virtual or absent display gets). Such a GL spreads over every core and
// holds far more memory than SDL's own software renderer needs for the same picture.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0 ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return false;
    }
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view glRenderer(reinterpret_cast<const char*>(name));
    for (const std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"}) {
        if (glRenderer.find(software) != std::string_view::npos) {
            spdlog::info("The GL renderer is {}, which draws in software", glRenderer);
            return true;
        }
    }
    return false;
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, Uint32 presentFlags) {
    // Else SDL shows the software renderer's picture through a GL texture, loading GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | presentFlags);
}

// The accelerated renderer, unless it turns out to be a GL drawing in software: then none,
// and the verdict is kept so that later starts do not load GL at all.
SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window, Uint32 presentFlags, const RendererChoice& choice,
                                        std::string_view videoDriver) {
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | presentFlags);
    if (accelerated != nullptr && DrawsThroughSoftwareGl(accelerated)) {
        SDL_DestroyRenderer(accelerated);
        choice.RememberSoftwareGl(videoDriver);
        SDL_SetError("its GL draws in software");
        return nullptr;
    }
    return accelerated;
}

const char* NameOf(RendererChoice::Renderer renderer) {
    return renderer == RendererChoice::Renderer::Accelerated ? "accelerated" : "software";
}

// The first renderer of the choice's order that starts; each one that does not is logged.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, const RendererChoice& choice) {
    const Uint32 presentFlags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view videoDriver = current != nullptr ? current : "";
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    for (const RendererChoice::Renderer renderer : choice.Order(videoDriver, hint != nullptr ? hint : "")) {
        SDL_Renderer* created = renderer == RendererChoice::Renderer::Accelerated
                                    ? CreateAcceleratedRenderer(window, presentFlags, choice, videoDriver)
                                    : CreateSoftwareRenderer(window, presentFlags);
        if (created != nullptr) {
            return created;
        }
        spdlog::info("The {} renderer did not start: {}", NameOf(renderer), SDL_GetError());
    }
    return nullptr;
}

// F11, or Alt+Enter as on most desktops, switches full screen; neither reaches the game.
bool TogglesFullScreen(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

// SIGTERM and SIGINT are the program's own (QuitSignals), the same in every mode, so SDL
// must not turn them into a quit event of its own.
bool StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

} // namespace

SdlBackend::SdlBackend() : ready(StartVideo()) {
    if (!ready) {
        spdlog::error("SDL could not start: {}", SDL_GetError());
    }
}

SdlBackend::~SdlBackend() {
    if (ready) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

std::unique_ptr<SdlRenderer> SdlBackend::OpenWindow(const WindowSettings& settings) {
    if (!ready) {
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        spdlog::error("The window could not be opened: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, settings.vsync, RendererChoice(settings.dataFolder));
    if (renderer == nullptr) {
        spdlog::error("No renderer could start for the window");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    windowId = SDL_GetWindowID(window);
    auto output = std::make_unique<SdlRenderer>(renderer, window);
    spdlog::info("Drawing with the {} renderer", output->Name());
    return output;
}

void SdlBackend::ShowWindow() {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        WindowState::Restore(window);
    }
}

bool SdlBackend::PumpEvents(IInputSink& sink) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        running = HandleEvent(event, sink) && running;
    }
    return running;
}

// The one place where input's y is flipped: SDL counts from the top, the game from the bottom.
// Drawing pixels may outnumber window points on a high-density display.
std::optional<Vector2> SdlBackend::ToScreen(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int windowWidth = 0;
    int windowHeight = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    }
    if (windowWidth <= 0 || windowHeight <= 0) {
        return std::nullopt;
    }
    int pixelWidth = windowWidth;
    int pixelHeight = windowHeight;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    }
    const float scaleX = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    const float scaleY = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    // The centre of the pixel under the pointer, measured from the game's letterboxed area.
    return Letterbox::Fit(pixelWidth, pixelHeight)
        .ToScreen({(static_cast<float>(x) + 0.5f) * scaleX, (static_cast<float>(y) + 0.5f) * scaleY});
}

bool SdlBackend::HandleEvent(const SDL_Event& event, IInputSink& sink) {
    switch (event.type) {
    case SDL_QUIT:
        spdlog::info("The window was closed: ending the game");
        sink.OnQuit();
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = PointerButton(event.button.button);
        const auto position = ToScreen(event.button.windowID, event.button.x, event.button.y);
        if (button < 0 || !position) {
            break;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            sink.OnPointerDown(button, *position);
        } else {
            sink.OnPointerUp(button, *position);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (const auto position = ToScreen(event.motion.windowID, event.motion.x, event.motion.y)) {
            sink.OnPointerMove(*position);
        }
        break;
    case SDL_KEYDOWN: // repeats too: the sink tells them from first presses
        if (TogglesFullScreen(event.key.keysym)) {
            if (event.key.repeat == 0) {
                WindowState::ToggleFullScreen(SDL_GetWindowFromID(event.key.windowID));
            }
            swallowedKeys.insert(event.key.keysym.sym);
        } else {
            sink.OnKeyDown(event.key.keysym.sym);
        }
        break;
    case SDL_KEYUP:
        // The release of a toggle's key is the toggle's too, even if Alt was let go first.
        if (swallowedKeys.erase(event.key.keysym.sym) == 0) {
            sink.OnKeyUp(event.key.keysym.sym);
        }
        break;
    case SDL_TEXTINPUT:
        sink.OnTextInput(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            sink.OnFocusChanged(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            sink.OnFocusChanged(false);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                WindowState::Resized(window);
            }
        }
        break;
    default:
        break;
    }
    return true;
}

double SdlBackend::NextFrameDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double delta = lastCounter == 0 ? 1.0 / 60.0
                                          : static_cast<double>(now - lastCounter) /
                                                static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    return std::clamp(delta, 0.0, maxFrameDelta);
}

void SdlBackend::WaitForNextFrame() {
    const auto sleep = pacer.SleepBeforeNextFrame(FramePacer::Clock::now(), RefreshRate());
    if (sleep > FramePacer::Clock::duration::zero()) {
        std::this_thread::sleep_for(sleep);
    }
}

int SdlBackend::RefreshRate() const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    SDL_DisplayMode mode;
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

} // namespace engine
