#pragma once

#include <SDL.h>
#include <memory>

namespace engine {

// Owning pointers to SDL objects, freed with the matching SDL call.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace engine
