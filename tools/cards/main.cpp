/*
 * Writes the card set as PNG files, each image into two folders. WriteCards paints every card once
 * through a shared painter, and its save lambda stores it and counts the files; the generator
 * runner calls it under the name "all".
 */
#include "tools/cards/CardPainter.h"
#include "tools/common/GeneratorRun.h"

#include <array>
#include <string>
#include <utility>

namespace {

using tools::Suit;

// The suffix of a card's sprite name for each suit.
constexpr std::array<std::pair<Suit, const char*>, 4> suitSuffixes{
    {{Suit::Hearts, "_a"}, {Suit::Spades, "_b"}, {Suit::Diamonds, "_c"}, {Suit::Clubs, "_d"}}};

int WriteCards(const tools::GeneratorOptions& options) {
    // The painter keeps a reference to this renderer, so it must be declared first and outlive the
    // painter.
    tools::TextRenderer text(options.regularFont, options.boldFont);
    tools::CardPainter painter(text);
    // The table's faces, and the same faces where the older screens look for them.
    const std::array folders{options.out / "Sprite" / "Cards",
                             options.out / "Sprite" / "VideoPoker" / "Poker"};
    int written = 0;
    const auto save = [&](const tools::Canvas& card, const std::string& name) {
        for (const auto& folder : folders) {
            card.SavePng(folder / (name + ".png"));
            ++written;
        }
    };
    for (const auto& [suit, suffix] : suitSuffixes) {
        for (int rank = 1; rank <= 13; ++rank) {
            save(painter.Natural(rank, suit), std::to_string(rank) + suffix);
        }
        save(painter.WildDeuce(suit), std::string("16") + suffix);
    }
    save(painter.Joker(), "15_b");
    save(painter.Back(), "background");
    // Four suits of 14 cards plus the joker and the back are 58 images, so a full run returns 116.
    return written;
}

} // namespace

int main(int argc, char** argv) {
    return tools::GeneratorRun::Main(argc, argv, "cards", {{"all", WriteCards}});
}
