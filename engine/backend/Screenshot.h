#pragma once

#include "engine/render/SdlPointers.h"

#include <filesystem>

namespace engine {

class Engine;

// Draws the scene as it stands with the software renderer, at the reference resolution
// whatever the window's size, so pictures compare across machines. Needs no display: it draws
// into a surface.
SurfacePtr RenderScreenshot(Engine& engine);

// The same picture written as a PNG; false, with a log line, when it cannot be made or written.
bool SaveScreenshot(Engine& engine, const std::filesystem::path& file);

} // namespace engine
