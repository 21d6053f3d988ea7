/*
 * Checks the path from five card codes to a paytable row: which hands count as dealt, what the
 * hand key keeps and ignores, and whether the lookup agrees with the matchers. The largest test
 * deals a hand of each keyed class from each paytable's own deck and compares three answers for
 * it. The detector is one shared instance, so a test has to set a paytable on it before asking for
 * a result.
 */
#include "poker/rules/HandKey.h"
#include "poker/HandText.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/HandKeyHash.h"
#include "poker/rules/PayoutController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

CompactHand CodesOf(std::string_view text) {
    const auto cards = HandText::Cards(text);
    CompactHand codes{};
    for (size_t i = 0; i < codes.size(); ++i) {
        // Access through at() makes a text with fewer than five cards throw instead of leaving
        // zeros, which would read as real card codes; cards after the fifth are ignored.
        codes[i] = cards.at(i)->code;
    }
    return codes;
}

TEST(HandKeyTest, OnlyFiveDifferentDeckCardsAreDealt) {
    struct Case {
        CompactHand hand;
        bool dealt;
        const char* why;
    };
    const Case cases[] = {
        {CodesOf("Th Jh Qh Kh Ah"), true, "five natural cards"},
        {CodesOf("Ws Wh Wd Wc Jk"), true, "every wild card of the deuces and joker deck"},
        {CodesOf("Ah Ah Kh Qh Jh"), false, "a natural card twice"},
        {CodesOf("9c 9c 9c 9c 2d"), false, "one card four times"},
        {CodesOf("Ws 5h 6h Ws 7c"), false, "a wild deuce twice"},
        {{Card::JokerCode, Card::JokerCode, 1, 2, 3}, false, "the Joker twice"},
        {{Card::NotDealableCode, 0, 1, 2, 3}, false, "a card no deck makes"},
        {{200, 0, 1, 2, 3}, false, "a stray code"},
        {{Card::NotDealableCode, Card::NotDealableCode, Card::NotDealableCode, Card::NotDealableCode,
          Card::NotDealableCode},
         false,
         "nothing but cards no deck makes"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(HandKey::IsDealt(test.hand), test.dealt) << test.why;
    }
}

// The Joker is one card whatever its suit, as its poker number says; each wild deuce is a card of its own.
TEST(HandKeyTest, CardsShareACodeExactlyWhenTheyShareAPokerNumber) {
    // All four suits are combined with each value up to WildTwo, so the list holds four Jokers
    // that must share one code and four wild deuces that must not.
    std::vector<Card> cards;
    for (const Card::Suit suit :
         {Card::Suit::Spade, Card::Suit::Heart, Card::Suit::Diamond, Card::Suit::Club}) {
        for (int value = 0; value <= static_cast<int>(Card::Value::WildTwo); ++value) {
            cards.emplace_back(suit, static_cast<Card::Value>(value));
        }
    }
    for (const Card& a : cards) {
        EXPECT_TRUE(HandKey::IsCardCode(a.code)) << a.GetName();
        // Comparing the two equalities tests both directions at once: a shared code needs a shared
        // number, and different codes need different numbers.
        for (const Card& b : cards) {
            EXPECT_EQ(a.code == b.code, a.PokerNumber == b.PokerNumber) << a.GetName() << " " << b.GetName();
        }
    }
    // An unknown suit and an empty value both fall back to the one code that marks a card no deck
    // deals.
    EXPECT_EQ(Card(static_cast<Card::Suit>(5), Card::Value::Ace).code, Card::NotDealableCode);
    EXPECT_EQ(Card(Card::Suit::Club, Card::Value::Nothing).code, Card::NotDealableCode);
}

// The same class of hand in another layout or other suits gets the same key; the suited and black-Jack
// marks and the wild count tell keys apart.
TEST(HandKeyTest, KeySeesRanksSuitednessAndBlackJacksButNotLayout) {
    const auto key = [](std::string_view text) { return HandKey::Of(CodesOf(text)); };
    EXPECT_EQ(key("Ah Kh Qh Jh Th"), key("Th Jh Qh Kh Ah"));
    EXPECT_EQ(key("Ah Kh Qh Jh Th"), key("Ad Kd Qd Jd Td"));
    EXPECT_NE(key("Ah Kh Qh Jh Th"), key("As Ks Qs Js Ts")) << "the Jack of spades is a black Jack";
    EXPECT_NE(key("Ah Kh Qh Jh Th"), key("Ah Kh Qh Jh Tc")) << "suited";
    EXPECT_EQ(key("2h 5h Ws Wd 9h"), key("9c Ws 2c Wh 5c")) << "wild cards keep the real cards suited";
    EXPECT_NE(key("2h 5h Ws Wd 9h"), key("2h 5h Ws Wd 9d"));
    // Both hands hold three wild deuces, but the Joker makes four wild cards against three, so the
    // keys must differ.
    EXPECT_NE(key("Ws Wh Wd Jk 5s"), key("Ws Wh Wd 5c 5s"));
    // Being sequential depends on layout, which the key ignores, so it has its own test: Ten to
    // Ace from left to right, one suit and no wild card.
    EXPECT_TRUE(HandKey::IsSequentialRoyal(CodesOf("Th Jh Qh Kh Ah")));
    EXPECT_FALSE(HandKey::IsSequentialRoyal(CodesOf("Ah Kh Qh Jh Th")));
    EXPECT_FALSE(HandKey::IsSequentialRoyal(CodesOf("Th Jh Qh Jk Ah")));
    EXPECT_FALSE(HandKey::IsSequentialRoyal(CodesOf("Th Jh Qh Kh Ad")));
}

// The deck's cards for a hand of evaluator indices, a wild card (WildIndex) as the deck's next wild card;
// none when the deck lacks one of them.
std::optional<std::vector<std::shared_ptr<const Card>>>
DealFrom(const Deck& deck, const std::array<int, PreparedHand::HandSize>& indices) {
    std::vector<std::shared_ptr<const Card>> hand;
    // Counts the wild cards already handed out, so that the next wild index takes the following
    // one from the deck. Natural cards are not tracked: a repeated natural index would return the
    // same card again.
    size_t wildsUsed = 0;
    for (const int index : indices) {
        std::shared_ptr<const Card> found;
        size_t wildsSeen = 0;
        for (const auto& card : deck.cards) {
            // The counter moves only on wild cards, because && stops before it on the others. For
            // the second wild index wildsUsed is 1: the first wild card compares 0 with 1 and is
            // passed over, the second compares 1 with 1 and is taken.
            if (index == PreparedHand::WildIndex ? card->IsWild() && wildsSeen++ == wildsUsed
                                                 : !card->IsWild() && card->code == index) {
                found = card;
                break;
            }
        }
        // This happens for a natural Two in a deuces-wild deck, or when the hand asks for more
        // wild cards than the deck has.
        if (found == nullptr) {
            return std::nullopt;
        }
        wildsUsed += index == PreparedHand::WildIndex ? 1 : 0;
        hand.push_back(found);
    }
    return hand;
}

// Every class of hand that the table keys, dealt from each paytable's own deck (and the royals in every
// suit laid out in order), gets the matchers' row from the table and the detector; between them they reach
// every row of every paytable.
TEST(HandKeyTest, EveryRowOfEveryPaytableIsReachedAndRight) {
    std::vector<std::array<int, PreparedHand::HandSize>> hands;
    for (const HandKeyHash::KeyedHand& keyed : HandKeyHash::Shared().KeyedHands()) {
        hands.push_back(keyed.hand);
    }
    // The keyed hands stand for classes without regard to layout, so the royals in dealing order
    // are added by hand to reach rows that require that order.
    for (int suit = 0; suit < 4; ++suit) {
        // A natural card's index is its suit times the ranks per suit plus its value. With 13
        // ranks and Ten at 8, suit 1 gives 13 + 8 = 21, and its royal runs from 21 to 25.
        const int ten = suit * PreparedHand::RanksPerSuit + static_cast<int>(Card::Value::Ten);
        hands.push_back({ten, ten + 1, ten + 2, ten + 3, ten + 4});
    }
    for (const std::string& key : PayoutController::instance().GetKeys()) {
        const auto paytable = PayoutController::instance().GetPayoutConfig(key);
        HandDetector::instance().SetPayoutConfig(paytable);
        const auto& rows = paytable->GetRowPokers();
        std::set<int> reached;
        int failures = 0;
        for (const auto& indices : hands) {
            const auto cards = DealFrom(*paytable->deck, indices);
            if (!cards) {
                continue;
            }
            // These raw pointers borrow from cards, which owns the hand and must outlive them
            // within this pass.
            std::vector<const Card*> pointers;
            for (const auto& card : *cards) {
                pointers.push_back(card.get());
            }
            // Running the matchers row by row gives the reference answer; the detector and the
            // paytable's own lookup are both held against it.
            const int expected = HandRowTable::FirstAcceptingRow(rows, *PreparedHand::FromCards(pointers));
            const auto& matcher = HandDetector::instance().GetHandPokerUnion(*cards);
            const auto& want = expected == HandRowTable::NoRow ? HandDetector::PokerUnionNone
                                                               : rows[static_cast<size_t>(expected)].PM;
            const int actual = paytable->FindRowIndex(
                HandSignature::Hand{pointers[0], pointers[1], pointers[2], pointers[3], pointers[4]});
            // The counter rises only on a mismatch, so the first five are printed for each
            // paytable and a broken table does not flood the output.
            if ((actual != expected || matcher != want) && ++failures <= 5) {
                ADD_FAILURE() << key << ": table row " << actual << ", detector " << matcher->GetName()
                              << ", rules row " << expected;
            }
            reached.insert(expected);
        }
        // Rows are tried in order, so one whose hands are all claimed by earlier rows would stay
        // unreached and show up here. A NoRow entry in the set does no harm, as only real row
        // numbers are looked up.
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            EXPECT_TRUE(reached.contains(row))
                << key << ": no hand reaches " << rows[static_cast<size_t>(row)].PM->ToString();
        }
    }
}

TEST(HandKeyTest, DetectorRefusesCodesOfNoDealtHandAndSaysWhy) {
    // The shared detector may still hold a paytable from an earlier test, such as the last one in
    // the loop above.
    HandDetector::instance().SetPayoutConfig(
        PayoutController::instance().GetPayoutConfig("BuildJacksOrBetter"));
    struct Case {
        CompactHand hand;
        const char* logged;
    };
    const Case cases[] = {
        {CodesOf("Ah Ah Kh Qh Jh"), "twice; it wins nothing"},
        {{Card::NotDealableCode, 0, 1, 2, 3}, "not a deck card"},
    };
    for (const Case& test : cases) {
        engine::testing::LogCapture log;
        EXPECT_EQ(HandDetector::instance().GetHandPokerUnion(test.hand), HandDetector::PokerUnionNone);
        EXPECT_NE(log.Text().find(test.logged), std::string::npos) << log.Text();
    }
    // A proper hand afterwards shows that the refusals left the detector and its paytable usable.
    EXPECT_EQ(HandDetector::instance().GetHandPokerUnion(CodesOf("Th Jh Qh Kh Ah"))->ToString(),
              "PMRoyalFlush");
}

} // namespace
