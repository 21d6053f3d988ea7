/*
 * Builds the sprite generator's command line. Ten named groups each map to a function that paints
 * its pictures, saves them below the output folder and returns the number of files written.
 * GeneratorRun::Main receives the table, and WithText turns a group function into the body type it
 * takes, opening a text renderer from the two font options for that run. Painters return canvases;
 * the folders and file names are put together here, in some groups from names the painter
 * supplies.
 */
#include "tools/common/GeneratorRun.h"
#include "tools/sprites/BallPainter.h"
#include "tools/sprites/BingoPainter.h"
#include "tools/sprites/GuidePainter.h"
#include "tools/sprites/HeadPicPainter.h"
#include "tools/sprites/IconPainter.h"
#include "tools/sprites/LegacyPainter.h"
#include "tools/sprites/MoreGamesPainter.h"
#include "tools/sprites/RoomCatalogue.h"
#include "tools/sprites/RoomTilePainter.h"
#include "tools/sprites/StorePainter.h"
#include "tools/sprites/UiPainter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using tools::GeneratorOptions;
using tools::TextRenderer;
using Folder = std::filesystem::path;

int WriteBalls(TextRenderer& text, const Folder& out) {
    tools::BallPainter painter(text);
    for (int number = 1; number <= tools::BallPainter::lastNumber; ++number) {
        painter.Ball(number).SavePng(out / "Sprite" / "Balls" / (std::to_string(number) + ".png"));
    }
    // The loop above saved one file for each number from 1 to lastNumber, so the count starts
    // there and grows by one for each blank.
    int written = tools::BallPainter::lastNumber;
    for (const auto& [colour, blank] : tools::BallPainter::Blanks()) {
        blank.SavePng(out / "Sprite" / "Balls" / "Blank" / (colour + ".png"));
        ++written;
    }
    return written;
}

// The speed bingo screens' disc, pool slot, level titles and backgrounds.
int WriteBingo(TextRenderer& text, const Folder& out) {
    const auto pictures = tools::BingoPainter(text).All();
    // The key is joined below Sprite/Bingo as it stands, so a slash in it selects a subfolder.
    for (const auto& [path, picture] : pictures) {
        picture.SavePng(out / "Sprite" / "Bingo" / (path + ".png"));
    }
    return static_cast<int>(pictures.size());
}

// A sliced sprite's border goes in a ".sprite" file beside it, [left, bottom, right, top].
void WriteSliceBorder(const std::filesystem::path& image, int side, int cap) {
    // Works on a copy because replace_extension changes the path in place: "panel.png" becomes
    // "panel.sprite" in the same folder.
    std::filesystem::path sidecar = image;
    sidecar.replace_extension(".sprite");
    // An output stream creates no folders, so the image's folder must exist by now; the callers
    // save the picture first. Truncating replaces the border of an earlier run.
    std::ofstream out(sidecar, std::ios::trunc);
    // A side of 12 and a cap of 8 give {"border": [12, 8, 12, 8]}.
    out << "{\"border\": [" << side << ", " << cap << ", " << side << ", " << cap << "]}\n";
    // A failed open leaves the stream in its fail state and the output above does nothing, so this
    // test also reports a file that could not be opened.
    if (!out) {
        throw std::runtime_error("cannot write " + sidecar.string());
    }
}

// The unnamed renderer is there for the signature that WithText takes; UiPainter needs none.
int WriteUi(TextRenderer&, const Folder& out) {
    int written = 0;
    // All returns its vector by value, so the loop keeps the sprites alive although the temporary
    // painter may be gone. A reference to a member would not give that.
    for (const auto& sprite : tools::UiPainter().All()) {
        const auto image = out / "Sprite" / "UI" / (sprite.name + ".png");
        sprite.canvas.SavePng(image);
        ++written;
        // One border above zero is enough: 24 at the sides and 0 at the caps writes [24, 0, 24,
        // 0], and the sprite then counts as two files.
        if (sprite.sideBorder > 0 || sprite.capBorder > 0) {
            WriteSliceBorder(image, sprite.sideBorder, sprite.capBorder);
            ++written;
        }
    }
    return written;
}

int WriteIcons(TextRenderer& text, const Folder& out) {
    const auto icons = tools::IconPainter(text).All();
    for (const auto& [name, icon] : icons) {
        icon.SavePng(out / "Sprite" / "Icons" / (name + ".png"));
    }
    // One file was saved per entry, so the size of the list is the count.
    return static_cast<int>(icons.size());
}

// The lobby loads room pictures by game family (2, video poker) and level.
int WriteRooms(TextRenderer& text, const Folder& out) {
    tools::RoomTilePainter painter(text);
    // Levels count from 1 and the level itself is the file name, so roomCount is both the last
    // name and the number of files.
    for (int level = 1; level <= tools::RoomCatalogue::roomCount; ++level) {
        painter.Tile(level).SavePng(out / "Sprite/VideoPoker/TypeSelect/2" /
                                    (std::to_string(level) + ".png"));
    }
    return tools::RoomCatalogue::roomCount;
}

int WriteHeadPics(TextRenderer&, const Folder& out) {
    for (int index = 1; index <= tools::HeadPicPainter::count; ++index) {
        tools::HeadPicPainter::Picture(index).SavePng(out / "Sprite/VideoPoker/HeadPic" /
                                                      (std::to_string(index) + ".png"));
    }
    return tools::HeadPicPainter::count;
}

// The more-games list loads "icon1" to "icon8".
int WriteMoreGames(TextRenderer& text, const Folder& out) {
    tools::MoreGamesPainter painter(text);
    for (int index = 1; index <= tools::MoreGamesPainter::count; ++index) {
        painter.Icon(index).SavePng(out / "Sprite/VideoPoker/MoreGames" /
                                    ("icon" + std::to_string(index) + ".png"));
    }
    return tools::MoreGamesPainter::count;
}

// The shop's packs, the house adverts, and the close and selection frames they use; sliced
// pictures get their border beside them.
int WriteStore(TextRenderer& text, const Folder& out) {
    int written = 0;
    for (const auto& [name, picture] : tools::StorePainter(text).All()) {
        // Here the name carries its whole path below the output folder, and some pictures share
        // Sprite/UI with WriteUi, so their names must differ from the sprites there.
        const auto image = out / (name + ".png");
        picture.SavePng(image);
        ++written;
        // The entries hold no border, so the sliced picture is recognised by its full name.
        // Renaming it in the painter without changing this test would drop its border file.
        if (name == "Sprite/UI/selected") {
            WriteSliceBorder(image, 30, 30);
            ++written;
        }
    }
    return written;
}

// The tutorials' host figure, arrow and sliced frame.
int WriteGuide(TextRenderer&, const Folder& out) {
    int written = 0;
    for (const auto& sprite : tools::GuidePainter().All()) {
        const auto image = out / "Sprite" / "Guide" / (sprite.name + ".png");
        sprite.canvas.SavePng(image);
        ++written;
        if (sprite.border > 0) {
            // One value serves all four edges: 16 gives [16, 16, 16, 16].
            WriteSliceBorder(image, sprite.border, sprite.border);
            ++written;
        }
    }
    return written;
}

// The older poker screens: card backs by family and row pair, titles by family and level, the
// draw-button face (also at the bare name "draw", where the superseded bar looks), banners and light.
int WriteLegacy(TextRenderer& text, const Folder& out) {
    tools::LegacyPainter painter(text);
    const Folder poker = out / "Sprite/VideoPoker";
    int written = 0;
    // Saving and counting go together, so a picture added below through this helper is counted
    // without further work.
    const auto save = [&written](const tools::Canvas& picture, const Folder& file) {
        picture.SavePng(file);
        ++written;
    };
    for (int family = 1; family <= 3; ++family) {
        const std::string folder = std::to_string(family);
        for (int index = 1; index <= tools::LegacyPainter::backsPerFamily; ++index) {
            save(painter.Back(family, index),
                 poker / "BackSprite" / folder / (std::to_string(index) + ".png"));
        }
        for (int level = 1; level <= tools::RoomCatalogue::roomCount; ++level) {
            // Titles use the same level numbers as the tiles of WriteRooms, so title 5 and tile 5
            // belong to the same room.
            save(painter.Title(tools::RoomCatalogue::Title(level), family),
                 poker / "GameTitle" / folder / (std::to_string(level) + ".png"));
        }
    }
    // Painted once and saved twice, which keeps the two files identical.
    const tools::Canvas draw = painter.Draw();
    save(draw, poker / "Common/draw.png");
    save(draw, out / "draw.png");
    for (int index = 1; index <= tools::LegacyPainter::bannerCount; ++index) {
        save(painter.Banner(index), poker / "WinTip" / (std::to_string(index) + ".png"));
    }
    save(painter.Light(), poker / "WinTip/light.png");
    save(painter.Sparkle(), poker / "WinTip/star.png");
    // The total is three times backsPerFamily plus roomCount, then bannerCount, then four: two
    // draw files, the light and the star.
    return written;
}

// Most groups draw text; a renderer is cheap to open, so every run gets one.
tools::GeneratorRun::Body WithText(int (*write)(TextRenderer&, const Folder&)) {
    // Captures the function pointer by value, so the body stays valid after WithText has returned.
    return [write](const GeneratorOptions& options) {
        // The renderer lives for one group's run. The painters receive it by reference and are
        // locals of the group function, so they end before it does.
        TextRenderer text(options.regularFont, options.boldFont);
        return write(text, options.out);
    };
}

} // namespace

int main(int argc, char** argv) {
    return tools::GeneratorRun::Main(argc, argv, "sprites",
                                     {{"balls", WithText(WriteBalls)},
                                      {"ui", WithText(WriteUi)},
                                      {"icons", WithText(WriteIcons)},
                                      {"rooms", WithText(WriteRooms)},
                                      {"heads", WithText(WriteHeadPics)},
                                      {"moregames", WithText(WriteMoreGames)},
                                      {"bingo", WithText(WriteBingo)},
                                      {"store", WithText(WriteStore)},
                                      {"guide", WithText(WriteGuide)},
                                      {"legacy", WithText(WriteLegacy)}});
}
