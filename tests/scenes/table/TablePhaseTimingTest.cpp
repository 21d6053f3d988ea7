// When each phase of a round happens, in game time from the press that starts it: the deal's
// card turns and its end, the draw's staggered reveal and the payout, and the double-up's dealer
// card, its pick, the other cards and the result. A scheduled step runs on the first frame at or
// after its moment, and a step scheduled by a step starts from that frame, so a moment may come
// one frame late for each step it is nested in, never early.
#include "TableSession.h"

#include "app/widgets/AnimButton.h"
#include "poker/table/MultiButtomUI.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* flipSound = "oneshot:Sound/VideoPoker/card_flip";
constexpr double tolerance = 1e-6;

class TablePhaseTiming : public TableSession {
protected:
    // Game time of the frame in which the last click acted.
    double Pressed() const { return engine::Time::Now(); }

    int Flips() const {
        return static_cast<int>(std::ranges::count(game.SoundsPlayed(), std::string(flipSound)));
    }

    // Steps until `done` holds, noting when each card turn was heard, from `origin`.
    std::vector<double> FlipsUntil(double origin, const std::function<bool()>& done, double limit = 20) {
        std::vector<double> at;
        int heard = Flips();
        while (!done() && engine::Time::Now() - origin < limit) {
            player().Frames(1);
            for (const int now = Flips(); heard < now; ++heard) {
                at.push_back(engine::Time::Now() - origin);
            }
        }
        return at;
    }

    // `nested`: how many scheduled steps lead to the moment.
    static void ExpectMoment(double seen, double expected, const std::string& what, int nested = 1) {
        EXPECT_GE(seen, expected - tolerance) << what;
        EXPECT_LT(seen, expected + nested * engine::SceneDriver::frameTime + tolerance) << what;
    }

    static void ExpectMoments(const std::vector<double>& seen, const std::vector<double>& expected,
                              const std::string& what, int nested = 1) {
        ASSERT_EQ(seen.size(), expected.size()) << what;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            ExpectMoment(seen[i], expected[i], what + " turn " + std::to_string(i), nested);
        }
    }

    bool Paid() { return Text("Bottom/DealDraw/Text") == "DEAL"; }
};

// Deal, hold and draw on several tables and speeds: the main cards turn one interval apart from
// the press, the dealt cards can be held 5 intervals and 0.2 s after it; the reveal starts 0.3 s
// after the draw press, row after row, one interval a card, and the payout follows 0.2 s after
// the last turn.
TEST_F(TablePhaseTiming, DealRevealAndPayFollowTheSpeed) {
    struct Case {
        int handIndex;
        int speed;
        int held;
        double interval;
    };
    for (const Case test :
         {Case{2, 4, 2, 0.1}, Case{1, 2, 0, 0.3}, Case{3, 5, 5, 0.05}, Case{0, 1, 4, 0.5}}) {
        hands = PlayerGlobalData::HandCount[static_cast<std::size_t>(test.handIndex)];
        const std::string table = std::to_string(hands) + " hands, speed " + std::to_string(test.speed);
        Settings(test.handIndex, test.speed);
        PlayerGlobalData::PlayerDollarCount(1000000);
        OpenRoom(1);
        SeedDeal(Losing());

        const int before = Flips();
        Click("Bottom/DealDraw");
        const double deal = Pressed();
        ASSERT_EQ(Flips(), before + 1) << table << ": the first card turns at the press";
        std::vector<double> dealt{0};
        const auto rest = FlipsUntil(deal, [this] { return MainRow().Item(0)->CanSelect(); });
        dealt.insert(dealt.end(), rest.begin(), rest.end());
        ExpectMoment(engine::Time::Now() - deal, 5 * test.interval + 0.2, table + ": deal end");
        ExpectMoments(dealt, {0, test.interval, 2 * test.interval, 3 * test.interval, 4 * test.interval},
                      table + ": deal");

        for (int position = 0; position < test.held; ++position) {
            Click("PokerLists/PokerLists " + std::to_string(hands) + " Mode/PokerList Mode/Poker" +
                  std::to_string(position));
        }
        Click("Bottom/DealDraw");
        const double draw = Pressed();
        const auto revealed = FlipsUntil(draw, [this] { return Paid(); });
        const int drawn = 5 - test.held;
        std::vector<double> expected;
        for (int turn = 0; turn < drawn * hands; ++turn) {
            expected.push_back(0.3 + turn * test.interval);
        }
        // The reveal, then its row, then the row's card.
        ExpectMoments(revealed, expected, table + ": reveal", 3);
        ExpectMoment(engine::Time::Now() - draw, 0.3 + drawn * hands * test.interval + 0.2,
                     table + ": payout", 2);
        UIManager::instance().Close(UIType::GameMultiVPPanel);
        player().Frames(2);
    }
}

// The double-up at speeds 4 and 2: the dealer's card turns 0.5 s after the double press; the
// picked card turns at the pick, the other three 0.5 s later one interval apart, and the result
// comes three intervals after that.
TEST_F(TablePhaseTiming, DoubleUpDealerPickAndResult) {
    for (const auto& [speed, interval] : {std::pair{4, 0.1}, std::pair{2, 0.3}}) {
        const std::string table = "speed " + std::to_string(speed);
        hands = 1;
        Settings(0, speed, 1, 5);
        PlayerGlobalData::PlayerDollarCount(10000);
        OpenRoom(1);
        Panel().needOederGuide = true; // a pair of aces, held for the player
        Click("Bottom/DealDraw");
        player().Wait(5 * interval + 0.3);
        Panel().Round().multiPokers[0].FilerOrderDeck({24, 93, 114});
        Click("Bottom/DealDraw");
        SecondsUntilLabel("DEAL");
        ASSERT_TRUE(player().Find(Path("Bottom/Double"))->ActiveSelf()) << table;

        Click("Bottom/Double");
        const double start = Pressed();
        const auto dealer = FlipsUntil(start, [this] { return MainRow().Item(1)->CanSelect(); });
        ExpectMoments(dealer, {0.5}, table + ": dealer's card");
        ExpectMoment(engine::Time::Now() - start, 0.5, table + ": the choices open");

        const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
        const int before = Flips();
        Click("PokerLists/PokerLists 1 Mode/PokerList Mode/Poker2");
        const double pick = Pressed();
        ASSERT_EQ(Flips(), before + 1) << table << ": the picked card turns at the pick";
        const auto others =
            FlipsUntil(pick, [&] { return PlayerGlobalData::PlayerDollarCount() != balance; });
        ExpectMoments(others, {0.5, 0.5 + interval, 0.5 + 2 * interval}, table + ": the other cards", 2);
        ExpectMoment(engine::Time::Now() - pick, 0.5 + 3 * interval, table + ": result", 2);
        EXPECT_TRUE(MultiButtomUI::instance->DealDraw_Btn->interactable()) << table;
        UIManager::instance().Close(UIType::GameMultiVPPanel);
        player().Frames(2);
    }
}

} // namespace
