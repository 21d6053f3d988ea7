#include "poker/rules/HandDetector.h"
#include "poker/HandText.h"
#include "poker/rules/PayoutController.h"

#include <gtest/gtest.h>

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
