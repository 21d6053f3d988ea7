/*
 * Builds the four deck types and checks their size, their order and where the wild cards stand. A
 * table pairs each deck with a factory and a few cards expected at known positions, and one test
 * runs the same checks over all rows. A second test pins down the natural order in full, which the
 * sampled positions do not.
 */
#include "poker/rules/DefaultDeck.h"
#include "poker/rules/DeucesAndJokerDeck.h"
#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/JokerDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

struct Composition {
    const char* name;
    std::function<std::shared_ptr<Deck>()> make;
    size_t size;
    bool hasNaturalTwo;
    // Cards expected at given list positions.
    std::vector<std::pair<size_t, std::string>> at;
};

// Thirteen values in four suits fill positions 0 to 51, so an added Joker lands at 52. Without
// natural Twos, 48 cards fill 0 to 47 and the wild cards start at 48.
const Composition compositions[] = {
    {"DefaultDeck",
     [] { return std::make_shared<DefaultDeck>(); },
     52,
     true,
     {{0, "Spade_Two"}, {1, "Heart_Two"}, {4, "Spade_Three"}, {51, "Club_Ace"}}},
    {"JokerDeck",
     [] { return std::make_shared<JokerDeck>(); },
     53,
     true,
     {{0, "Spade_Two"}, {51, "Club_Ace"}, {52, "Club_Joker"}}},
    {"DeucesWildDeck",
     [] { return std::make_shared<DeucesWildDeck>(); },
     52,
     false,
     {{0, "Spade_Three"},
      {47, "Club_Ace"},
      {48, "Club_WildTwo"},
      {49, "Diamond_WildTwo"},
      {50, "Heart_WildTwo"},
      {51, "Spade_WildTwo"}}},
    {"DeucesAndJokerDeck",
     [] { return std::make_shared<DeucesAndJokerDeck>(); },
     53,
     false,
     {{0, "Spade_Three"}, {47, "Club_Ace"}, {48, "Club_Joker"}, {49, "Club_WildTwo"}, {52, "Spade_WildTwo"}}},
};

TEST(DeckTest, BuildsEachCompositionInItsListOrder) {
    for (const Composition& composition : compositions) {
        SCOPED_TRACE(composition.name);
        const auto deck = composition.make();
        // This has to stop the test on a mismatch, since the positions below index straight into
        // the list.
        ASSERT_EQ(deck->cards.size(), composition.size);
        for (const auto& [position, name] : composition.at) {
            EXPECT_EQ(deck->cards[position]->GetName(), name) << position;
        }
        std::set<std::string> names;
        for (const auto& card : deck->cards) {
            names.insert(card->GetName());
        }
        EXPECT_EQ(names.size(), deck->cards.size()) << "card names must be unique within a deck";
        const bool hasTwo = std::ranges::any_of(
            deck->cards, [](const auto& card) { return card->value == Card::Value::Two; });
        EXPECT_EQ(hasTwo, composition.hasNaturalTwo);
        // In a deck without wild cards the search returns the end, and the check over that empty
        // range passes.
        const auto firstWild =
            std::ranges::find_if(deck->cards, [](const auto& card) { return card->IsWild(); });
        EXPECT_TRUE(std::all_of(firstWild, deck->cards.end(), [](const auto& card) {
            return card->IsWild();
        })) << "wild cards stand at the end";
    }
}

TEST(DeckTest, NaturalOrderRunsByValueThenSuit) {
    const DefaultDeck deck;
    // The Ace closes the list although its poker number, 14, is lower than the 22 at the front:
    // the list follows the value enum, not the numbers.
    EXPECT_EQ(deck.cards.front()->PokerNumber, 22);
    EXPECT_EQ(deck.cards.back()->PokerNumber, 14);
    for (size_t i = 0; i < deck.cards.size(); ++i) {
        // Four cards share a value and Two counts as 0, so position 4 holds a Three (1) and
        // position 51 an Ace (12).
        EXPECT_EQ(static_cast<size_t>(deck.cards[i]->value), i / 4);
    }
}

} // namespace
