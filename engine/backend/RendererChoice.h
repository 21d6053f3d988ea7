#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which of SDL's renderers a window tries, in turn. A GL that draws on the processor costs
// far more time and memory than SDL's own software renderer, so once a start has found one,
// the verdict is kept in the data folder and later starts skip GL altogether.
class RendererChoice final {
public:
    enum class Renderer { Accelerated, Software };

    // The file in the data folder that keeps the verdict: "<video driver> software-gl".
    static constexpr std::string_view FileName = "renderer.txt";

    explicit RendererChoice(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    // The renderers to try, in order. Drivers without a display (offscreen, dummy), a render
    // driver named "software" in SDL's hint, or the kept verdict go straight to software.
    std::vector<Renderer> Order(std::string_view videoDriver, std::string_view renderDriverHint) const;
    // Whether the video driver draws to no screen of its own (offscreen, dummy).
    static bool WithoutDisplay(std::string_view videoDriver);
    // Keeps the verdict that this video driver's GL draws in software.
    void RememberSoftwareGl(std::string_view videoDriver) const;

private:
    // Whether the kept verdict holds for this video driver; a file that reads as anything else
    // is ignored with a log line.
    bool KnownSoftwareGl(std::string_view videoDriver) const;
    std::filesystem::path File() const { return dataFolder / FileName; }

    std::filesystem::path dataFolder;
};

} // namespace engine
