/*
 * Keeps stretched copies of texture areas, keyed by texture id, source area and drawn size, and
 * makes one when a lookup misses. Each lookup advances a use counter that stamps the entry, and
 * the lowest stamp is evicted first when a new copy needs room. Entries hold the source texture
 * weakly, so the cache does not keep it alive, and the running pixel total must change with each
 * entry added or removed.
 */
#include "engine/render/ScaledTextureCache.h"

#include "engine/render/SdlPointers.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <functional>
#include <spdlog/spdlog.h>

namespace engine {

ScaledTextureCache::~ScaledTextureCache() {
    Clear();
}

std::size_t ScaledTextureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.texture);
    for (const int part : {key.x, key.y, key.w, key.h, key.width, key.height}) {
        hash = hash * 1'000'003 ^ std::hash<int>{}(part);
    }
    return hash;
}

// The cache owns the returned texture, and a later call may evict it, so it should be used at once
// and not stored.
SDL_Texture* ScaledTextureCache::Get(SDL_Renderer* renderer, const std::shared_ptr<const Texture>& texture,
                                     const SDL_Rect& source, int width, int height) {
    if (!texture || width <= 0 || height <= 0) {
        return nullptr;
    }
    const Key key{texture->Id(), source.x, source.y, source.w, source.h, width, height};
    ++uses;
    if (const auto it = entries.find(key); it != entries.end()) {
        it->second.lastUse = uses;
        return it->second.copy;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // An oversized copy is refused before any work; otherwise MakeRoom would empty the cache and
    // still not fit it.
    if (size > budget) {
        return nullptr;
    }
    SDL_Texture* copy = Make(renderer, *texture, source, width, height);
    if (copy == nullptr) {
        return nullptr;
    }
    ++made;
    // Room is made after the stretch succeeded, so a failure evicts nothing, and before the entry
    // is added, so the new copy cannot evict itself.
    MakeRoom(size);
    entries.emplace(key, Entry{texture, copy, size, uses});
    pixels += size;
    return copy;
}

// Stretched as the software renderer stretches a texture with linear scaling, so the copy
// drawn 1:1 gives the pixels that the stretched texture gave.
SDL_Texture* ScaledTextureCache::Make(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& source,
                                      int width, int height) const {
    SDL_Surface* pixelsIn = texture.Surface();
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect inside{};
    // The stretch needs this pixel format on both sides, and an area reaching outside the texture
    // is refused, not cropped, since cropping would shift the picture.
    if (pixelsIn->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_IntersectRect(&source, &whole, &inside) != SDL_TRUE || !SDL_RectEquals(&inside, &source)) {
        return nullptr;
    }
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!stretched || SDL_SoftStretchLinear(pixelsIn, &source, stretched.get(), nullptr) != 0) {
        spdlog::debug("No {}x{} copy of a texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer, stretched.get());
    if (copy != nullptr) {
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    }
    return copy;
}

void ScaledTextureCache::MakeRoom(std::size_t needed) {
    // With the default budget of 4,194,304 pixels, four copies of 1334 x 750 fit (4,002,000); a
    // fifth would make 5,002,500, so the least recently used goes.
    while (!entries.empty() && pixels + needed > budget) {
        const auto oldest =
            std::min_element(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
                return x.second.lastUse < y.second.lastUse;
            });
        pixels -= oldest->second.pixels;
        SDL_DestroyTexture(oldest->second.copy);
        entries.erase(oldest);
    }
}

void ScaledTextureCache::DropUnused() {
    std::erase_if(entries, [this](const auto& entry) {
        if (!entry.second.source.expired()) {
            return false;
        }
        pixels -= entry.second.pixels;
        SDL_DestroyTexture(entry.second.copy);
        return true;
    });
}

// Must run while the SDL renderer that made the copies still exists.
void ScaledTextureCache::Clear() {
    for (auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.copy);
    }
    entries.clear();
    pixels = 0;
}

} // namespace engine
