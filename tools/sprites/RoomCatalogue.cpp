/*
 * Maps a lobby level to its paytable title through a constant table, so a lookup allocates nothing
 * unless it fails.
 */
#include "tools/sprites/RoomCatalogue.h"

#include <stdexcept>
#include <string>

namespace tools {

namespace {

// The order is the contract: level 1 is the first entry. Moving an entry renames rooms and can
// change their tile colour, which is picked from words in the title.
constexpr std::array<std::string_view, RoomCatalogue::roomCount> titles{
    "JACKS OR BETTER",
    "DEUCES WILD",
    "BONUS POKER",
    "ACES AND FACES",
    "DOUBLE BONUS POKER",
    "DOUBLE DOUBLE BONUS POKER",
    "BONUS DEUCES WILD",
    "TENS OR BETTER",
    "WHITE HOT ACES",
    "DOUBLE JACKPOT POKER",
    "DOUBLE DEUCES WILD",
    "TRIPLE DEUCES WILD",
    "SUPER BONUS DEUCES WILD",
    "BONUS POKER DELUXE",
    "DOUBLE BONUS DEUCES WILD",
    "JOKER POKER",
    "TRIPLE DOUBLE BONUS POKER",
    "ALL AMERICAN",
    "LOOSE DEUCES",
    "BONUS DRAW POKER",
    "DOUBLE JOKER POKER",
    "DOUBLE BONUS DRAW POKER",
    "DOUBLE DOUBLE DRAW POKER",
    "TRIPLE DOUBLE DRAW POKER",
    "TRIPLE BONUS POKER",
    "ULTRA BONUS POKER",
    "2 WAYS ROYAL",
    "DOUBLE DOUBLE BONUS PLUS",
    "SUPER DOUBLE BONUS",
    "SUPER DOUBLE DOUBLE BONUS",
    "DOUBLE ACES AND FACES",
    "SUPER ACES BONUS POKER",
    "TRIPLE BONUS POKER PLUS",
    "ROYAL ACES BONUS POKER",
    "DEUCES AND JOKER POKER",
    "DOUBLE DOUBLE ACES AND FACES",
    "ACES AND EIGHTS",
    "JOKER POKER (ACES OR BETTER)",
    "DEUCES WILD",
    "ACES AND EIGHTS",
};

} // namespace

std::string_view RoomCatalogue::Title(int level) {
    // This check must come first, since the indexing below is unchecked and level 0 would wrap to
    // a huge index.
    if (level < 1 || level > roomCount) {
        throw std::out_of_range("no room of level " + std::to_string(level));
    }
    // The view points at a string literal, so it stays valid for the whole run.
    return titles[static_cast<std::size_t>(level - 1)];
}

} // namespace tools
