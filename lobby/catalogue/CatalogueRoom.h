#pragma once

#include <string>

namespace engine {
class Object;
} // namespace engine

// What both video poker catalogues do with a room: its place on the pages, its tile, the VIP
// gate and the way into the table. Levels count from 1; the paytable of a level is entry
// level - 1 of the registry.
struct CatalogueRoom final {
    static constexpr int levelsPerPage = 8;

    CatalogueRoom() = delete;

    // The rooms the catalogue lists, and the pages they take.
    static int EntryCount();
    static int PageCount();
    static int LevelOf(int page, int slot) { return levelsPerPage * page + slot + 1; }

    static std::string SpritePath(int level);
    // The room picture, the lock cover "back" (a VIP room for a player without VIP status) and
    // the number "level"; a missing picture is logged and the tile keeps its own.
    static void InitLevelItem(engine::Object& tile, int level);
    static bool IsLocked(int level);
    // Shows or hides the tile's lock cover as the player's VIP status stands now.
    static void ShowLock(engine::Object& tile, int level);

    // Sets the paytable of the level in play, and when there is one, the room, its VIP flag and
    // the last level chosen; false (with a log line) when the level has no paytable.
    static bool Choose(int level);
    // Opens the table and, once it stands, closes the lobby page; false when it did not open.
    static bool OpenGameMian();
};
