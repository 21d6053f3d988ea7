#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

// Copies of texture areas stretched to the size they are drawn at, so a software renderer
// blits them pixel for pixel instead of stretching them on every frame. The copies hold at
// most a budget of pixels: the least recently drawn go first, and a copy goes with its texture.
class ScaledTextureCache final {
public:
    // 16 MiB: the stretched pictures of about four screens at 1334 x 750 (a screen of the
    // table or the lobby holds about one million pixels of them).
    static constexpr std::size_t defaultBudgetPixels = 4 * 1024 * 1024;

    explicit ScaledTextureCache(std::size_t budgetPixels = defaultBudgetPixels) : budget(budgetPixels) {}
    ScaledTextureCache(const ScaledTextureCache&) = delete;
    ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;
    ~ScaledTextureCache();

    // `source` (in the texture's pixels, y down) of `texture` stretched to width x height, made
    // on first use; none when it cannot be made or would not fit the budget.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<const Texture>& texture,
                     const SDL_Rect& source, int width, int height);
    // Lets go of the copies of textures that are gone.
    void DropUnused();
    void Clear();

    std::size_t Size() const { return entries.size(); }
    std::size_t Pixels() const { return pixels; }
    // How many copies were stretched since the start; a hit stretches none.
    std::size_t CopiesMade() const { return made; }

private:
    struct Key {
        std::uint64_t texture;
        int x, y, w, h; // the source area
        int width, height;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* copy;
        std::size_t pixels;
        std::uint64_t lastUse;
    };

    SDL_Texture* Make(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& source, int width,
                      int height) const;
    void MakeRoom(std::size_t needed);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t budget;
    std::size_t pixels = 0;
    std::uint64_t uses = 0;
    std::size_t made = 0;
};

} // namespace engine
