#include "poker/legacy/LegacyRulesFixture.h"
#include "poker/legacy/VideoPukerDataMannager.h"
#include "poker/legacy/VideoPukerRewardManarger.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/HandSignature.h"
#include "poker/rules/PayoutController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// The only level whose paytable no rule reproduces: its four Aces and four Kings, Queens, Jacks rows each
// split by the kicker in a way no rule does.
constexpr int UnconfiguredLevel = 10;

// Hands on which a configured level and its paytable differ, by level, with why.
struct Difference {
    std::set<int> levels;
    std::string legacyRow; // the row name the rule gives, "none" for no win
    std::string modernRow;
    long hands;
    const char* reason;
};

const std::vector<Difference>& Differences() {
    static const std::vector<Difference> differences{
        {{6, 17, 23, 24, 28},
         "JACKS OR BETTER",
         "none",
         84480,
         "a pair of Tens: this rule pays every pair of Tens to Aces without the qualifying test"},
        {{35},
         "5 OF A KIND",
         "FOUR DEUCES",
         112,
         "three deuces and the Joker with a Three to a Nine: the rule counts four deuce cards as four "
         "deuces"},
        {{35},
         "WILD ROYAL FLUSH",
         "FOUR DEUCES",
         80,
         "three deuces and the Joker with a Ten to an Ace: the rule counts four deuce cards as four deuces"},
        {{37, 40},
         "4 ACES OR 8s",
         "4 OF A KIND",
         240,
         "four Twos to Sixes: the rule takes every four of a kind below Nines as Aces or Eights (the same "
         "pay)"},
        {{37, 40},
         "4 ACES OR 8s",
         "4 SEVENS",
         48,
         "four Sevens: the rule's Sevens row is never reached, so they pay as Aces or Eights"},
    };
    return differences;
}

std::string ShippedRules() {
    std::ifstream file(std::string(ORVANTA_SOURCE_DIR) + "/resources/GameData/VideoPukerRuler.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every hand of the deck is compared only in the soak run (ORVANTA_SOAK_HANDS=all); the default run
// compares a hand of every signature and a seeded sample.
bool EveryHand() {
    const char* asked = std::getenv("ORVANTA_SOAK_HANDS");
    return asked != nullptr && std::string_view(asked) == "all";
}

// Calls visit(a, b, c, d, e) for every five of n cards, a < b < c < d < e, until it returns false.
template <typename Visit> void ForEachHand(size_t n, Visit&& visit) {
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    for (size_t e = d + 1; e < n; ++e) {
                        if (!visit(a, b, c, d, e)) {
                            return;
                        }
                    }
}

// One hand of each signature that the deck's cards can make, from the signature's evaluator
// representative, its cards laid highest first as the walk over every hand lays them: so no
// Ten to Ace lies in order, and the sequential royal's row is never reached.
std::vector<HandSignature::Hand> HandOfEverySignature(const std::vector<std::shared_ptr<const Card>>& cards) {
    std::map<int, size_t> naturalAt;
    std::vector<size_t> wildAt;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->IsWild()) {
            wildAt.push_back(i);
        } else {
            naturalAt[static_cast<int>(cards[i]->suit) + static_cast<int>(cards[i]->value)] = i;
        }
    }
    std::vector<HandSignature::Hand> hands;
    for (int signature = 0; signature < HandSignature::Count; ++signature) {
        const auto representative = HandSignature::Representative(signature);
        if (!representative) {
            continue;
        }
        std::array<size_t, PreparedHand::HandSize> at{};
        size_t wilds = 0;
        bool dealable = true;
        for (size_t i = 0; i < at.size() && dealable; ++i) {
            const int index = (*representative)[i];
            const auto natural = naturalAt.find(index);
            if (index == PreparedHand::WildIndex && wilds < wildAt.size()) {
                at[i] = wildAt[wilds++];
            } else if (index != PreparedHand::WildIndex && natural != naturalAt.end()) {
                at[i] = natural->second;
            } else {
                dealable = false;
            }
        }
        if (!dealable) {
            continue;
        }
        std::ranges::sort(at, std::greater<>());
        HandSignature::Hand hand{};
        std::ranges::transform(at, hand.begin(), [&cards](size_t i) { return cards[i].get(); });
        hands.push_back(hand);
    }
    return hands;
}

// What a player sees of a row: its name and its pay for 1 to 5 coins.
using RowLook = std::tuple<std::string, std::array<int, 5>>;

class ShippedRulersTest : public LegacyRulesFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        const std::string text = ShippedRules();
        VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
        VideoPukerDataMannager::ReadVideoPukerRulersData();
        VideoPukerDataMannager::levelInPlay = GetParam();
        paytable = PayoutController::instance().GetPayoutConfig(
            GameDefine::Grid[static_cast<size_t>(GetParam() - 1)]);
        paytable->InitPayoutConfig();
    }

    RowLook LegacyLook(int row) const {
        if (row <= 0) {
            return {"none", {}};
        }
        std::array<int, 5> pays{};
        for (int coins = 1; coins <= 5; ++coins) {
            VideoPukerDataMannager::nowBreauceTimes = coins;
            pays[static_cast<size_t>(coins - 1)] = VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1);
        }
        return {VideoPukerDataMannager::pukersTypeTimesNames()->at(static_cast<size_t>(row - 1)), pays};
    }

    RowLook ModernLook(int row) const {
        if (row < 0) {
            return {"none", {}};
        }
        const auto& line = paytable->GetRowPokers().at(static_cast<size_t>(row));
        return {line.PM->GetName(),
                {line.PayFor(1), line.PayFor(2), line.PayFor(3), line.PayFor(4), line.PayFor(5)}};
    }

    std::shared_ptr<PayoutConfig> paytable;
};

TEST_P(ShippedRulersTest, EveryHandOfTheDeckLooksAsOnTheModernPaytable) {
    const int level = GetParam();
    const auto* ruler = VideoPukerDataMannager::RulerInPlay();
    if (level == UnconfiguredLevel) {
        EXPECT_EQ(ruler, nullptr);
        return;
    }
    ASSERT_NE(ruler, nullptr) << "level " << level;
    EXPECT_EQ(ruler->levelname, paytable->modeName);
    const auto& cards = paytable->deck->cards;
    std::vector<int> wild;
    for (const auto& card : cards) {
        if (card->IsWild()) {
            wild.push_back(Card::CardToPokerNum(*card));
        }
    }
    std::vector<int> configuredWild = ruler->tingyong;
    std::ranges::sort(wild);
    std::ranges::sort(configuredWild);
    EXPECT_EQ(configuredWild, wild);

    std::vector<RowLook> legacyLooks;
    for (int row = 0; row <= static_cast<int>(ruler->times.size()); ++row) {
        legacyLooks.push_back(LegacyLook(row));
    }
    std::map<int, RowLook> modernLooks;
    for (int row = -1; row < static_cast<int>(paytable->GetRowPokers().size()); ++row) {
        modernLooks[row] = ModernLook(row);
    }

    VideoPukerRewardManarger rules;
    std::map<std::pair<std::string, std::string>, long> differing;
    const auto compare = [&](const HandSignature::Hand& hand) {
        std::array<int, 5> codes{};
        std::ranges::transform(hand, codes.begin(),
                               [](const Card* card) { return Card::CardToPokerNum(*card); });
        const int legacyRow = std::max(rules.GetRewardTimes(codes), 0);
        const RowLook& legacy = legacyLooks.at(static_cast<size_t>(legacyRow));
        const RowLook& modern = modernLooks.at(paytable->FindRowIndex(hand));
        if (legacy != modern) {
            ++differing[{std::get<0>(legacy), std::get<0>(modern)}];
        }
    };
    // Highest card first, so no Ten-to-Ace lies in order: the order of the cards is checked on its own.
    const size_t n = cards.size();
    const auto handAt = [&](size_t a, size_t b, size_t c, size_t d, size_t e) {
        return HandSignature::Hand{cards[e].get(), cards[d].get(), cards[c].get(), cards[b].get(),
                                   cards[a].get()};
    };
    const bool everyHand = EveryHand();
    if (everyHand) {
        ForEachHand(n, [&](size_t a, size_t b, size_t c, size_t d, size_t e) {
            compare(handAt(a, b, c, d, e));
            return true;
        });
    } else {
        // A hand of every signature the deck can deal, which reaches every row the paytable
        // gives, then a seeded sample.
        std::set<int> wantedRows;
        for (int row = -1; row < static_cast<int>(paytable->GetRowPokers().size()); ++row) {
            if (std::get<0>(modernLooks.at(row)) != "SEQUENTIAL ROYAL FLUSH") {
                wantedRows.insert(row);
            }
        }
        for (const auto& hand : HandOfEverySignature(cards)) {
            wantedRows.erase(paytable->FindRowIndex(hand));
            compare(hand);
        }
        for (const int row : wantedRows) {
            ADD_FAILURE() << "no hand makes " << std::get<0>(modernLooks.at(row));
        }
        std::mt19937 random(static_cast<unsigned>(level));
        std::vector<size_t> order(n);
        for (int sample = 0; sample < 20000; ++sample) {
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            std::sort(order.begin(), order.begin() + 5, std::greater<>());
            compare({cards[order[0]].get(), cards[order[1]].get(), cards[order[2]].get(),
                     cards[order[3]].get(), cards[order[4]].get()});
        }
    }

    std::map<std::pair<std::string, std::string>, long> listed;
    for (const auto& difference : Differences()) {
        if (difference.levels.contains(level)) {
            listed[{difference.legacyRow, difference.modernRow}] = difference.hands;
        }
    }
    for (const auto& [rows, hands] : differing) {
        ASSERT_TRUE(listed.contains(rows))
            << "level " << level << ": the rule gives " << rows.first << " where the paytable gives "
            << rows.second << " (" << hands << " hands), and no reason is listed";
        if (everyHand) {
            EXPECT_EQ(hands, listed.at(rows)) << rows.first << " / " << rows.second;
        }
    }
    if (everyHand) {
        EXPECT_EQ(differing.size(), listed.size())
            << "a listed difference no longer occurs at level " << level;
    }
}

std::vector<int> AllLevels() {
    std::vector<int> levels(GameDefine::NowLevelCount);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedRulersTest, ::testing::ValuesIn(AllLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A Ten to Ace of one suit laid out in order has a row of its own on four paytables; the rules see
// a hand as a set, so it pays as the royal flush there.
TEST_F(LegacyRulesFixture, ASequentialRoyalPaysAsTheRoyalFlush) {
    struct Case {
        int level;
        const char* legacyRow;
    };
    const Case cases[] = {
        {16, "NATURAL ROYAL FLUSH"}, {21, "NATURAL ROYAL FLUSH"}, {37, "ROYAL FLUSH"}, {40, "ROYAL FLUSH"}};
    const std::string text = ShippedRules();
    VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
    VideoPukerDataMannager::ReadVideoPukerRulersData();
    for (const auto& [level, legacyRow] : cases) {
        VideoPukerDataMannager::levelInPlay = level;
        VideoPukerRewardManarger rules;
        const int row = rules.GetRewardTimes(LegacyHand::Codes("Th Jh Qh Kh Ah"));
        ASSERT_GT(row, 0);
        EXPECT_EQ(VideoPukerDataMannager::pukersTypeTimesNames()->at(static_cast<size_t>(row - 1)),
                  legacyRow);
        const auto paytable =
            PayoutController::instance().GetPayoutConfig(GameDefine::Grid[static_cast<size_t>(level - 1)]);
        EXPECT_EQ(paytable->GetRowPokers().front().PM->GetName(), "SEQUENTIAL ROYAL FLUSH") << level;
    }
}

} // namespace
