#include "poker/rules/HandDetector.h"
#include "poker/HandText.h"
#include "poker/rules/PayoutController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HandDetectorTest : public testing::Test {
protected:
    void Use(std::string_view key) {
        paytable = PayoutController::instance().GetPayoutConfig(key);
        ASSERT_NE(paytable, nullptr);
        paytable->InitPayoutConfig();
        HandDetector::instance().SetPayoutConfig(paytable);
    }
    static std::shared_ptr<const PokerUnion> Evaluate(std::string_view hand) {
        return HandDetector::instance().GetHandPokerUnion(HandText::Cards(hand));
    }

    // The same hand as evaluator indices, 999 for a wild card.
    static std::vector<int> Indices(std::string_view hand) {
        std::vector<int> indices;
        for (const auto& card : HandText::Cards(hand)) {
            indices.push_back(card->IsWild() ? PreparedHand::WildIndex
                                             : static_cast<int>(card->suit) + static_cast<int>(card->value));
        }
        return indices;
    }

    std::shared_ptr<PayoutConfig> paytable;
};

TEST_F(HandDetectorTest, ReturnsTheRowsOwnMatcherOrNone) {
    Use("BuildJacksOrBetter");
    EXPECT_EQ(Evaluate("Th Jh Qh Kh Ah"), paytable->GetRowPokers()[0].PM);
    EXPECT_EQ(Evaluate("9h Th Jh Qh Kh"), paytable->GetRowPokers()[1].PM);
    const auto none = Evaluate("2s 7h 9d Jc Kh");
    EXPECT_EQ(none, HandDetector::PokerUnionNone);
    EXPECT_EQ(none->GetName(), "NONE");
    EXPECT_EQ(paytable->GetAmountFromPM(*none, 5), 0);
}

TEST_F(HandDetectorTest, FirstAcceptingRowWins) {
    struct Case {
        const char* paytable;
        const char* hand;
        const char* row;
    };
    const Case cases[] = {
        {"BuildJacksOrBetter", "Ks Kh Kd 2c 2s", "PMFullHouse"},
        {"BuildJacksOrBetter", "Js Jh 2d 3c 4s", "PMJacksOrBetter"},
        {"BuildDeucesWild", "Ws Wh Wd Wc 9s", "PM4Deuces"},
        {"BuildDeucesWild", "Ks Kh Kd Wc 3s", "PM4OfAKind"},
        {"BuildDoubleDoubleBonusPoker", "As Ah Ad Ac 3s", "PM4AcesWithAny234"},
        {"BuildDoubleDoubleBonusPokerPlus", "3s 3h 3d 3c As", "PM42s3s4sWithAce234"},
        {"BuildAcesAndEights", "7s 7h 7d 7c 3s", "PM4Sevens"},
        {"BuildAcesAndEights", "Th Jh Qh Kh Ah", "PMSequentialRoyalFlush"},
        {"BuildAcesAndEights", "Ah Kh Qh Jh Th", "PMRoyalFlush"},
        {"BuildJokerPoker", "Th Jh Qh Jk Ah", "PMRoyalFlushWithJoker"},
        {"BuildJokerPoker", "Th Jh Qh Ah Jk", "PMRoyalFlushWithJoker"},
        {"BuildDeucesAndJokerPoker", "Ws Wh Wd Jk 5s", "PMFourDeuces"},
        {"BuildDeucesAndJokerPoker", "Ws Wh Wd Wc Jk", "PM4DeucesWithJoker"},
        {"Build2WaysRoyal", "2s 3s 4s 5s 6s", "PMLoRoyalFlush"},
    };
    for (const Case& test : cases) {
        Use(test.paytable);
        EXPECT_EQ(HandDetector::instance().GetHandPokerUnionID(HandText::Cards(test.hand)), test.row)
            << test.paytable << ": " << test.hand;
    }
}

// At one coin the wild-card royal of the joker games pays 100, never the sequential 500.
TEST_F(HandDetectorTest, JokerInRoyalNeverPaysTheSequentialPrize) {
    Use("BuildJokerPoker");
    const auto result = Evaluate("Th Jh Qh Jk Ah");
    EXPECT_EQ(paytable->GetAmountFromPM(*result, 1), 100);
    EXPECT_EQ(paytable->GetAmountFromPM(*Evaluate("Th Jh Qh Kh Ah"), 1), 500);
}

TEST_F(HandDetectorTest, HandsThatAreNotFiveDeckCardsWinNothing) {
    Use("BuildJacksOrBetter");
    EXPECT_EQ(Evaluate("Th Jh Qh Kh"), HandDetector::PokerUnionNone);
    EXPECT_EQ(Evaluate("Th Jh Qh Kh Ah 9h"), HandDetector::PokerUnionNone);
    auto withHole = HandText::Cards("Th Jh Qh Kh Ah");
    withHole[2] = nullptr;
    EXPECT_EQ(HandDetector::instance().GetHandPokerUnion(withHole), HandDetector::PokerUnionNone);
    EXPECT_EQ(HandDetector::instance().GetHandPokerUnionID(withHole), "NONE");
}

// No deck deals a card twice. Such a hand read as no win, without a word, through the table when no real
// hand shares its signature, and won through the table otherwise; the indices path paid it as the matchers
// saw it. Both paths now refuse it and log it.
TEST_F(HandDetectorTest, HandHoldingACardTwiceIsRefusedOnBothPaths) {
    struct Case {
        const char* paytable;
        const char* hand;
    };
    const Case cases[] = {
        {"BuildJacksOrBetter", "Ah Ah Kh Qh Jh"}, // the matchers saw a flush; the table had no row
        {"BuildJacksOrBetter", "As As Kd Qc 2h"}, // a pair of Aces out of one Ace
        {"BuildJacksOrBetter", "9c 9c 9c 9c 2d"}, // four of a kind out of one Nine
        {"BuildDeucesWild", "Ws 5h 5h 5d 7c"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.paytable) + ": " + test.hand);
        Use(test.paytable);
        {
            engine::testing::LogCapture log;
            EXPECT_EQ(Evaluate(test.hand)->GetName(), "NONE");
            EXPECT_NE(log.Text().find("twice; it wins nothing"), std::string::npos) << log.Text();
        }
        {
            engine::testing::LogCapture log;
            EXPECT_EQ(HandDetector::instance().GetCoinValueForHand(Indices(test.hand), 1), 0);
            EXPECT_NE(log.Text().find("could not be evaluated"), std::string::npos) << log.Text();
        }
    }
}

// The row lookup on a paytable of its own agrees with the shared evaluator, leaves the shared
// paytable as it was, and refuses with a reason what is not five deck cards.
TEST_F(HandDetectorTest, RowLookupOnAPaytableMatchesTheEvaluatorAndRefusesBadHands) {
    Use("BuildJacksOrBetter");
    const auto deuces = PayoutController::instance().GetPayoutConfig("BuildDeucesWild");
    for (const char* hand : {"Th Jh Qh Kh Ah", "Ws Wh 5c 8c Jc", "2c 5d 8c Tc Kd", "Ws 7s 7d 9c Kh"}) {
        const int row = HandDetector::FindRowIndex(*deuces, HandText::Cards(hand));
        HandDetector::instance().SetPayoutConfig(deuces);
        const std::string expected(Evaluate(hand)->GetName());
        HandDetector::instance().SetPayoutConfig(paytable);
        EXPECT_EQ(row == HandRowTable::NoRow
                      ? std::string("NONE")
                      : std::string(deuces->GetRowPokers()[static_cast<size_t>(row)].PM->GetName()),
                  expected)
            << hand;
    }
    EXPECT_EQ(Evaluate("Th Jh Qh Kh Ah"), paytable->GetRowPokers()[0].PM) << "still Jacks or Better";

    struct Refused {
        const char* hand;
        int hole; // a position left empty, or -1
        const char* reason;
    };
    for (const Refused test : {Refused{"Th Jh Qh Kh", -1, "only five-card hands"},
                               Refused{"Th Jh Qh Kh Ah", 2, "missing or not a deck card"},
                               Refused{"Ah Ah Kh Qh Jh", -1, "twice; it wins nothing"}}) {
        auto cards = HandText::Cards(test.hand);
        if (test.hole >= 0) {
            cards[static_cast<size_t>(test.hole)] = nullptr;
        }
        engine::testing::LogCapture log;
        EXPECT_EQ(HandDetector::FindRowIndex(*paytable, cards), HandRowTable::NoRow) << test.hand;
        EXPECT_NE(log.Text().find(test.reason), std::string::npos) << log.Text();
    }
}

// A wild card twice reads, as indices, like two different wild cards; only the cards can tell.
TEST_F(HandDetectorTest, WildCardHeldTwiceIsRefused) {
    for (const auto& [key, hand] :
         {std::pair{"BuildDeucesWild", "Ws Ws 9h 9d 3c"}, std::pair{"BuildJokerPoker", "Jk Jk As Ad Kc"}}) {
        Use(key);
        engine::testing::LogCapture log;
        EXPECT_EQ(Evaluate(hand)->GetName(), "NONE") << hand;
        EXPECT_NE(log.Text().find("twice; it wins nothing"), std::string::npos) << hand;
    }
}

TEST_F(HandDetectorTest, PaysHandsGivenAsEvaluatorIndices) {
    Use("BuildJacksOrBetter");
    const std::vector<int> royal{21, 22, 23, 24, 25};
    const std::pair<int, int> bets[] = {{1, 250}, {2, 500}, {4, 1000}, {5, 4000}, {0, 4000}, {7, 4000}};
    for (const auto& [bet, pay] : bets) {
        EXPECT_EQ(HandDetector::instance().GetCoinValueForHand(royal, bet), pay) << bet;
    }
    EXPECT_EQ(HandDetector::instance().GetCoinValueForHand(std::vector<int>{0, 14, 28, 42, 5}, 1), 0);
    EXPECT_EQ(HandDetector::instance().GetCoinValueForHand(std::vector<int>{21, 22, 23}, 1), 0);
}

} // namespace
