// The round as a model, without a screen: deal, hold, draw, settle and the double-up against a
// wallet, on ordinary, wild and VIP rooms and on the 50-hand table.
#include "RoundFixture.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/PokerUnion.h"
#include "poker/table/round/TableAccount.h"
#include "poker/table/round/TableWallet.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A balance that counts how often the round reads and writes it.
class FakeWallet final : public TableWallet {
public:
    explicit FakeWallet(std::int64_t cents) : cents(cents) {}

    std::int64_t Balance() const override {
        // Balance is const, so the counter has to be mutable.
        ++reads;
        return cents;
    }
    void SetBalance(std::int64_t value) override {
        ++writes;
        cents = value;
    }

    std::int64_t cents;
    mutable int reads = 0;
    int writes = 0;
};

// A paytable's pay for a category at a bet, found by the category's name.
std::int64_t PayOf(const PayoutConfig& paytable, std::string_view category, int coins) {
    // The first row with the name decides. A missing name records a failure but does not stop the
    // test, and the returned 0 then goes into the caller's sum.
    for (const PayoutConfigRow& row : paytable.GetRowPokers()) {
        if (row.PM->GetName() == category) {
            return row.PayFor(coins);
        }
    }
    ADD_FAILURE() << "no row " << category;
    return 0;
}

class TableRoundModel : public RoundFixture {
protected:
    // The totals are static and survive from test to test, so each test starts them at zero.
    TableRoundModel() { GameManager::m_WinDollarRound = GameManager::m_WinDollarDoubleCounter = 0; }

    // Coins and cents per coin are static settings, put in place before the table is built. Every
    // call replaces the previous table, so only the newest reference may be used.
    GameManager& Open(std::string_view paytable, int hands, int coins, std::int64_t centsPerCoin) {
        GameManager::m_BetMulti(coins);
        GameManager::m_BetBase = centsPerCoin;
        return Table(paytable, hands);
    }

    // Deals `dealt` to the main hand, holds `held`, and stacks each hand's deck with its draw.
    void Play(GameManager& round, FakeWallet& wallet, const std::vector<int>& dealt,
              const std::vector<int>& held, const std::vector<std::vector<int>>& draws) {
        // The order has to be in place before DealRound, which takes the dealt cards from it.
        round.nextDealOrder = dealt;
        // A fatal failure in this helper returns from the helper alone; the calling test carries
        // on.
        ASSERT_TRUE(round.DealRound(wallet));
        for (const int position : held) {
            // ToggleHold returns the new state, so a position listed twice would be released and
            // fail here.
            ASSERT_TRUE(round.ToggleHold(position));
        }
        // There may be fewer draws than hands; a hand without an entry keeps the deck it has. An
        // entry needs at least one card for every position left open.
        for (std::size_t hand = 0; hand < draws.size(); ++hand) {
            round.multiPokers[hand].FilerOrderDeck(draws[hand]);
        }
        round.DrawRound();
    }
};

// Aces of hearts and spades dealt with the Six of diamonds, the Seven of hearts and the King of
// diamonds; the aces are held.
const std::vector<int> aces{11, 63, 12, 71, 133};
// Positions in the dealt hand, not card ids: they pick 11 and 12 and leave positions 1, 3 and 4 to
// the draw.
const std::vector<int> heldAces{0, 2};

TEST_F(TableRoundModel, SettleCreditsEveryHandsPayOnceWithTheVipBonus) {
    struct Case {
        std::string_view name;
        std::string_view paytable;
        int hands;
        int coins;
        std::int64_t cents;
        bool vip;
        std::vector<int> dealt;
        std::vector<int> held;
        // One list per hand, in hand order, of the cards put on top for its draw.
        std::vector<std::vector<int>> draws;
        std::vector<std::string_view> categories; // per hand, "GAME OVER" for none
    };
    const Case cases[] = {
        {"a pair of aces",
         "BuildJacksOrBetter",
         1,
         1,
         25,
         false,
         aces,
         heldAces,
         {{24, 93, 114}},
         {PokerUnion::JACKS_OR_BETTER}},
        {"a pair of aces in a VIP room",
         "BuildJacksOrBetter",
         1,
         1,
         25,
         true,
         aces,
         heldAces,
         {{24, 93, 114}},
         {PokerUnion::JACKS_OR_BETTER}},
        {"three hands, a third ace on one",
         "BuildJacksOrBetter",
         3,
         2,
         5,
         false,
         aces,
         heldAces,
         {{24, 93, 114}, {13, 24, 93}, {53, 84, 104}},
         {PokerUnion::JACKS_OR_BETTER, PokerUnion::THREE_OF_A_KIND, PokerUnion::JACKS_OR_BETTER}},
        {"nothing held, nothing won",
         "BuildJacksOrBetter",
         1,
         5,
         100,
         false,
         {24, 53, 84, 104, 133},
         {},
         {{34, 64, 94, 72, 42}},
         {"GAME OVER"}},
        {"wild deuces make three of a kind",
         "BuildDeucesWild",
         2,
         1,
         50,
         false,
         {161, 162, 54, 84, 114},
         {0, 1},
         {{93, 14, 62}, {103, 13, 72}},
         {PokerUnion::THREE_OF_A_KIND, PokerUnion::THREE_OF_A_KIND}},
        {"four deuces on a wild table",
         "BuildDeucesWild",
         1,
         5,
         25,
         true,
         {161, 162, 163, 84, 114},
         {0, 1, 2},
         {{164, 13, 93}},
         {PokerUnion::FOUR4_DEUCES}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name));
        GameManager& round = Open(test.paytable, test.hands, test.coins, test.cents);
        FakeWallet wallet(100000);
        Play(round, wallet, test.dealt, test.held, test.draws);
        // The three-hand case stakes 5 * 2 * 3 = 30 cents, leaving 99970 before the payout.
        const std::int64_t stake = test.cents * test.coins * test.hands;
        ASSERT_EQ(wallet.cents, 100000 - stake);

        std::int64_t win = 0;
        std::map<std::string, int> hits;
        for (int hand = 0; hand < test.hands; ++hand) {
            const auto category = test.categories[static_cast<std::size_t>(hand)];
            // PayOf records a failure for a name without a row, so a losing hand skips it and adds
            // nothing.
            win += category == "GAME OVER"
                       ? 0
                       : test.cents * PayOf(*round.CurrentPayoutMode, category, test.coins);
            // Counts how many hands should land on each category, for the comparison with the
            // table's own counts below.
            hits[std::string(category)] += category == "GAME OVER" ? 0 : 1;
        }
        const auto settled = round.SettleRound(wallet, test.vip);
        for (int hand = 0; hand < test.hands; ++hand) {
            const GameReawrd& result = round.Result(hand);
            EXPECT_EQ(result.RewardType, test.categories[static_cast<std::size_t>(hand)]) << "hand " << hand;
            // The row it carries is the paytable's row of that category.
            if (result.row >= 0) {
                // A row of zero or more indexes the paytable; a negative one marks a hand that
                // pays nothing.
                EXPECT_EQ(round.CurrentPayoutMode->GetRowPokers()[static_cast<std::size_t>(result.row)]
                              .PM->GetName(),
                          result.RewardType);
            } else {
                EXPECT_EQ(result.rewardNum, 0);
            }
        }
        // The pair of aces pays 1 per coin, so 25 cents win 25. The VIP room pays 25 + 12 = 37,
        // the half being rounded down, and the wallet ends at 100000 - 25 + 37 = 100012.
        const std::int64_t paid = test.vip ? win + win / 2 : win;
        EXPECT_EQ(settled.win, win);
        EXPECT_EQ(settled.paid, paid);
        EXPECT_EQ(wallet.cents, 100000 - stake + paid);
        // The two static totals part in a VIP room: for that pair this one holds 37 and the
        // double-up counter 25.
        EXPECT_EQ(GameManager::m_WinDollarRound, paid) << "the round's win as credited";
        EXPECT_EQ(GameManager::m_WinDollarDoubleCounter, win)
            << "the double-up stakes the win before the bonus";
        EXPECT_EQ(round.CanDouble(), win > 0);
        const std::vector<int> counts = round.GetCurrRewardCount();
        for (std::size_t row = 0; row < counts.size(); ++row) {
            // Counts and descriptions share an index, so each row is looked up by its description,
            // and rows that no hand hit must count zero.
            const auto found = hits.find(round.m_DesOfReward[row]);
            EXPECT_EQ(counts[row], found != hits.end() ? found->second : 0) << round.m_DesOfReward[row];
        }
    }
}

// The balance is read once by the deal and once by the payout, and written once by each.
TEST_F(TableRoundModel, TheBalanceIsReadOnceADealAndOnceAPayout) {
    // Fifty hands make a read or write per hand stand out: the counts below must stay at one for
    // each step. Only the first hand's deck is stacked, since the cards won do not matter here.
    GameManager& round = Open("BuildJacksOrBetter", 50, 1, 5);
    FakeWallet wallet(100000);
    Play(round, wallet, aces, heldAces, {{24, 93, 114}});
    EXPECT_EQ(wallet.reads, 1);
    EXPECT_EQ(wallet.writes, 1);
    round.SettleRound(wallet, false);
    EXPECT_EQ(wallet.reads, 2);
    EXPECT_EQ(wallet.writes, 2);
}

TEST_F(TableRoundModel, AShortBalanceDealsNothingAndAnExactOneLeavesZero) {
    // The stake is 5 * 2 * 25 = 250 cents, so 249 falls one cent short and 250 covers it exactly.
    GameManager& round = Open("BuildJacksOrBetter", 5, 2, 25);
    FakeWallet wallet(249);
    EXPECT_FALSE(round.DealRound(wallet));
    EXPECT_EQ(wallet.cents, 249);
    EXPECT_EQ(wallet.writes, 0);
    EXPECT_EQ(round.Cards(0)[0], nullptr) << "no card dealt";
    EXPECT_FALSE(round.ToggleHold(0)) << "nothing to hold before a deal";
    wallet.cents = 250;
    // The refusal leaves the round ready, so the same table deals once the balance is enough.
    EXPECT_TRUE(round.DealRound(wallet));
    EXPECT_EQ(wallet.cents, 0);
    for (const auto& card : round.Cards(0)) {
        EXPECT_NE(card, nullptr);
    }
}

// Holding shows the main card on every display hand; releasing takes it away; the draw fills the
// rest of every hand from its own deck, never with a held card, and never a card twice.
TEST_F(TableRoundModel, HoldsAreMirroredAndNeverDrawnAgain) {
    GameManager& round = Open("BuildJacksOrBetter", 10, 1, 5);
    FakeWallet wallet(100000);
    round.nextDealOrder = aces;
    ASSERT_TRUE(round.DealRound(wallet));
    // Taken before the draw, because the later checks compare the final hands with what was dealt.
    const auto main = round.Cards(0);
    for (int hand = 1; hand < 10; ++hand) {
        EXPECT_EQ(round.Cards(hand)[0], nullptr) << "display hands show backs until a hold";
    }
    struct Step {
        int position;
        bool held;
    };
    // Position 4 is held and then released, so the steps end with 0 and 2 held and three positions
    // open.
    for (const Step step : {Step{0, true}, Step{4, true}, Step{4, false}, Step{2, true}}) {
        EXPECT_EQ(round.ToggleHold(step.position), step.held);
        EXPECT_EQ(round.IsHeld(step.position), step.held);
        for (int hand = 1; hand < 10; ++hand) {
            // Compares pointers: a display hand shows the very card object of the main hand, and
            // null once it is released.
            EXPECT_EQ(round.Cards(hand)[static_cast<std::size_t>(step.position)],
                      step.held ? main[static_cast<std::size_t>(step.position)] : nullptr);
        }
    }
    EXPECT_EQ(round.NotHeldCount(), 3);
    // False also means released, but position 5 does not exist, so here it can only be a refusal.
    EXPECT_FALSE(round.ToggleHold(5)) << "no sixth position";
    round.DrawRound();
    EXPECT_FALSE(round.ToggleHold(1)) << "no holds after the draw";
    for (int hand = 0; hand < 10; ++hand) {
        const auto& cards = round.Cards(hand);
        EXPECT_EQ(cards[0], main[0]);
        EXPECT_EQ(cards[2], main[2]);
        std::set<std::string> names;
        for (const auto& card : cards) {
            ASSERT_NE(card, nullptr);
            names.insert(card->GetName());
        }
        EXPECT_EQ(names.size(), 5U) << "hand " << hand;
        // Asked of the main hand alone; the display hands are checked for the held cards and for
        // repeats within themselves.
        if (hand == 0) {
            for (const int drawn : {1, 3, 4}) {
                EXPECT_FALSE(std::ranges::count(main, cards[static_cast<std::size_t>(drawn)]))
                    << "main redraws a dealt card";
            }
        }
    }
}

// Fifty hands settled against independent evaluations of what each hand shows.
TEST_F(TableRoundModel, FiftyHandsSettleToTheSumOfTheirPays) {
    for (const std::string_view paytable : {"BuildJacksOrBetter", "BuildDeucesWild", "BuildBonusPoker"}) {
        SCOPED_TRACE(std::string(paytable));
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // Seeded before the table is opened, so a failing seed named in the message deals the
            // same cards when run again.
            Seed(seed);
            GameManager& round = Open(paytable, 50, 3, 10);
            FakeWallet wallet(1'000'000);
            ASSERT_TRUE(round.DealRound(wallet));
            for (int position = 0; position < 5; ++position) {
                // The seed's low five bits choose the holds: seed 1 holds position 0, and seed 20,
                // binary 10100, holds 2 and 4. Seeds 1 to 20 hold at least one card but never all
                // five.
                if ((seed >> position) & 1U) {
                    round.ToggleHold(position);
                }
            }
            round.DrawRound();
            // The detector is shared between tables, so it must get this paytable before it judges
            // the hands; wild and ordinary tables rank the same cards differently.
            HandDetector::instance().SetPayoutConfig(round.CurrentPayoutMode);
            std::int64_t win = 0;
            for (int hand = 0; hand < 50; ++hand) {
                const auto& cards = round.Cards(hand);
                const auto& category = HandDetector::instance().GetHandPokerUnion(cards);
                // 3 and 10 repeat the coins and cents per coin given to Open, and have to change
                // with them.
                win += round.CurrentPayoutMode->GetCentsFromPM(*category, 3, 10);
            }
            const auto settled = round.SettleRound(wallet, false);
            EXPECT_EQ(settled.win, win) << "seed " << seed;
            // 1500 is the stake, 50 hands * 3 coins * 10 cents.
            EXPECT_EQ(wallet.cents, 1'000'000 - 1500 + win);
        }
    }
}

// One double-up per winning draw: a pick of the highest card wins the paid win again, of the
// lowest loses the stake; the VIP room's bonus is credited again but never staked.
TEST_F(TableRoundModel, DoubleUpSettlesOncePerWinningDraw) {
    struct Case {
        bool vip;
        bool beat;
        std::int64_t change;
        std::int64_t shown;
    };
    // Each case starts from a win of 200, credited as 300 in the VIP room. A win adds the credited
    // amount, a loss takes 200, and the stake shown is 400 or 0 in either room.
    for (const Case test : {Case{false, true, 200, 400}, Case{false, false, -200, 0},
                            Case{true, true, 300, 400}, Case{true, false, -200, 0}}) {
        SCOPED_TRACE(std::string(test.vip ? "VIP " : "") + (test.beat ? "win" : "loss"));
        GameManager& round = Open("BuildJacksOrBetter", 1, 1, 200);
        FakeWallet wallet(10000);
        EXPECT_FALSE(round.DealDouble()) << "no double-up before a win";
        Play(round, wallet, aces, heldAces, {{24, 93, 114}});
        ASSERT_EQ(round.SettleRound(wallet, test.vip).win, 200);
        // Taken after the payout, so the later comparison measures the double-up alone. It is
        // 10000 in the ordinary room, where stake and win cancel, and 10100 in the VIP room.
        const std::int64_t afterPay = wallet.cents;
        ASSERT_TRUE(round.DealDouble());
        // Dealing the double-up uses up the offer, before any card is picked.
        EXPECT_FALSE(round.CanDouble());
        const auto& hand = round.DoubleCards();
        int pick = 0;
        // Finds a position that gives the wanted result by asking the game's own comparison; the
        // last match is kept. Position 0 is the dealer's, so 0 can stand for no match.
        for (int position = 1; position <= 4; ++position) {
            if (GameManager::CheckDoubleResult(*hand[0], *hand[static_cast<std::size_t>(position)]) ==
                test.beat) {
                pick = position;
            }
        }
        // The hand comes from the seeded generator, so a suitable card is a matter of the seed;
        // without one the case cannot be played and the test stops.
        ASSERT_NE(pick, 0);
        // Comes before the real pick, which must still be accepted afterwards: a refused choice
        // does not use up the pick.
        EXPECT_FALSE(round.PickDouble(0)) << "the dealer's card is not a choice";
        EXPECT_TRUE(round.PickDouble(pick));
        // Tries a different valid position, so the refusal can only come from the pick already
        // made.
        EXPECT_FALSE(round.PickDouble(pick == 1 ? 2 : 1)) << "one pick a double-up";
        const auto outcome = round.SettleDouble(wallet);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->win, test.beat);
        EXPECT_EQ(wallet.cents, afterPay + test.change);
        EXPECT_EQ(outcome->stake, test.shown);
        EXPECT_EQ(GameManager::m_WinDollarDoubleCounter, test.shown);
        // A second settlement returns an empty optional, so the change cannot reach the wallet
        // twice.
        EXPECT_FALSE(round.SettleDouble(wallet).has_value()) << "settled once";
        // Even a won double, with 400 shown as the stake, does not open another one.
        EXPECT_FALSE(round.DealDouble());
    }
}

} // namespace
