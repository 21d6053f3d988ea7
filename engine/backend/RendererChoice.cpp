/*
 * Decides which renderers a window tries, from the video driver's name, SDL's hint and a one-line
 * file left by an earlier start. Order reads that file through KnownSoftwareGl, and
 * RememberSoftwareGl writes it, so both must agree on its form: driver, one space, the fixed word.
 * A missing file is the normal first start and passes quietly, while a malformed one is logged and
 * counts as no verdict.
 */
#include "engine/backend/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr std::string_view softwareGl = "software-gl";
// More than any verdict needs; a longer file is not one.
constexpr std::size_t maxVerdictBytes = 256;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::vector<RendererChoice::Renderer> RendererChoice::Order(std::string_view videoDriver,
                                                            std::string_view renderDriverHint) const {
    // The file is read last, only when neither the driver nor the hint has settled the matter.
    if (WithoutDisplay(videoDriver) || EqualIgnoringCase(renderDriverHint, "software") ||
        KnownSoftwareGl(videoDriver)) {
        return {Renderer::Software};
    }
    return {Renderer::Accelerated, Renderer::Software};
}

bool RendererChoice::WithoutDisplay(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

bool RendererChoice::KnownSoftwareGl(std::string_view videoDriver) const {
    std::ifstream in(File(), std::ios::binary);
    if (!in) {
        return false; // no verdict yet
    }
    // The spare byte exposes a file that is too long: one of 300 bytes reads as 257 and fails the
    // size test, instead of being cut to a length that could pass.
    std::array<char, maxVerdictBytes + 1> buffer{};
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    std::string_view text(buffer.data(), static_cast<std::size_t>(in.gcount()));
    const bool fits = text.size() <= maxVerdictBytes;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    const auto space = text.find(' ');
    // For "x11 software-gl" the first space is at 3, leaving "x11" before it and the fixed word
    // after it. A space at 0 would mean no driver name.
    const bool wellFormed = fits && space != std::string_view::npos && space > 0 &&
                            text.substr(space + 1) == softwareGl &&
                            text.substr(0, space).find_first_of(" \t\n\r") == std::string_view::npos;
    if (!wellFormed) {
        spdlog::warn("{} is not a renderer verdict; ignoring it", File().string());
        return false;
    }
    // A verdict about another driver is valid but does not apply, so it gives false without a
    // warning.
    return text.substr(0, space) == videoDriver;
}

void RendererChoice::RememberSoftwareGl(std::string_view videoDriver) const {
    // Truncating keeps a single verdict: one for a second driver replaces the first.
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    out << videoDriver << ' ' << softwareGl << '\n';
    if (!out) {
        spdlog::warn("The renderer verdict could not be kept in {}", File().string());
    }
}

} // namespace engine
