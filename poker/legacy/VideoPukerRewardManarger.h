#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The hand rules of the older video poker screens on poker numbers. An instance, one per screen, keeps
// the round's shoe, deals the double-up and turns a hand into the 1-based paytable row of the level in
// play through the rule the level's configuration names. The statics are the live table's auto-hold
// rule: after a winning deal, hold the cards that share a rank with another card and the wild cards, or
// all five when no rank repeats.
class VideoPukerRewardManarger final {
public:
    using Rule = int (VideoPukerRewardManarger::*)(std::span<int> pukers);
    // A uniform integer in [0, bound); the app points it at the game's seedable generator.
    using RandomBelow = std::function<std::uint64_t(std::uint64_t bound)>;
    struct NamedRule {
        std::string_view name;
        Rule rule;
    };

    static constexpr int HandSize = 5;
    // Given as nowTimes, asks a mapping to classify the hand itself.
    static constexpr int ClassifyFirst = -1;

    static RandomBelow randomBelow;

    // The rule family by name; a name outside it is no rule.
    static std::span<const NamedRule> RuleTable();
    static bool HasRule(std::string_view name);

    // The shoe: codes still to be dealt, the next one last, and the wild codes still in it.
    std::vector<int> canUsePukers;
    std::vector<int> tingyongPukers;
    int _tingYongCount = 0;
    // Codes the next filled shoe deals first, in order; empty in a normal game. A scripted test
    // sets it to play a known hand.
    std::vector<int> nextDealOrder;

    // Fills the shoe with the level's deck, shuffled: the 52 natural codes, the wild deuces in place of
    // the natural Twos where the level has them, and the Joker where it has one. The codes of
    // nextDealOrder then come next; one the shoe lacks is skipped with a log line.
    void ResetCanUsePuker();
    // The next code of the shoe; `pukerIndex` is not used. An empty shoe is refilled first.
    int GetPuker(int pukerIndex);
    // The double-up cards, the dealer's first: a Four to a Jack, with two lower and two higher codes.
    std::array<int, HandSize> GetDoublePuker();
    // The hand's row for the level in play through its configured rule; 0 (or -1) for no win, and 0
    // with a warning when the level has no known rule.
    int GetRewardTimes(std::span<const int> pukers);

    // The rule family. Each sorts the five codes it is given in place.
    int GetTimeBuyPlayType1(std::span<int> pukers);
    int GetTimeBuyPlayType2(std::span<int> pukers) { return GetTimeBuyPlayType2(pukers, ClassifyFirst); }
    int GetTimeBuyPlayType2(std::span<int> pukers, int nowTimes);
    int GetTimeBuyPlayType3(std::span<int> pukers);
    int GetTimeBuyPlayType4(std::span<int> pukers) { return GetTimeBuyPlayType4(pukers, ClassifyFirst); }
    int GetTimeBuyPlayType4(std::span<int> pukers, int nowTimes);
    int GetTimeBuyPlayType5(std::span<int> pukers);
    int GetTimeBuyPlayType6(std::span<int> pukers);
    int GetTimeBuyPlayType7(std::span<int> pukers);
    int GetTimeBuyPlayType8(std::span<int> pukers);
    int GetTimeBuyPlayType9(std::span<int> pukers);
    int GetTimeBuyPlayType10(std::span<int> pukers);
    int GetTimeBuyPlayType11(std::span<int> pukers);
    int GetTimeBuyPlayType12(std::span<int> pukers);
    int GetTimeBuyPlayType13(std::span<int> pukers);
    int GetTimeBuyPlayType14(std::span<int> pukers);
    int GetTimeBuyPlayType15(std::span<int> pukers);
    int GetTimeBuyPlayType16(std::span<int> pukers);
    int GetTimeBuyPlayType17(std::span<int> pukers);
    int GetTimeBuyPlayType18(std::span<int> pukers);
    int GetTimeBuyPlayType19(std::span<int> pukers);
    int GetTimeBuyPlayType20(std::span<int> pukers);
    int GetTimeBuyPlayType23(std::span<int> pukers);

    // 1 when the hand's pair is of a qualifying rank of the level (a wild pair, code 21, qualifies
    // with any qualifying card), else 0.
    int GetJackBetterTimes(std::span<int> pukers, int nowTimes) const;
    // Sorts ascending; the last card of the longest run of equal ranks, 0 when no rank repeats.
    static int GetMaxSmameCountPuker(std::span<int> pukers);
    // Sorts ascending; the hand without every card of the longest run's rank.
    static std::vector<int> RemoveMaxSamePuker(std::span<int> pukers);
    // The natural cards, ascending.
    static std::vector<int> GetNoTingYongPukers(std::span<int> pukers, std::span<const int> tingyong);
    static int GetMaxSamePukerCount(std::span<int> pukers);

    // Sorts `pukers` ascending in place, then returns the cards to hold. Two wild deuces share
    // rank 16 and so form a run; the Joker (rank 15) never pairs.
    static std::vector<int> GetPukerIndexByRewardTime(std::span<int> pukers, std::span<const int> tingyong);
    // The cards in runs of equal rank of a sorted hand, in hand order.
    static std::vector<int> GetAllSamePukers(std::span<const int> pukers);
    // The cards of `pukers`, in their order, that occur in `tingyong`.
    static std::vector<int> GetTingyongPukers(std::span<const int> pukers, std::span<const int> tingyong);
    // Appends each element of `src`, in order, that `target` does not hold yet.
    static void AddToTarget(std::vector<int>& target, std::span<const int> src);
    static bool IsEmpty(std::span<const int> idle) { return idle.empty(); }

private:
    static std::span<const int> Wilds();
    static std::uint64_t Below(std::uint64_t bound);
    template <typename List> static void Shuffle(List& list, std::size_t start);
    void DealNextFirst(const std::vector<int>& codes);

    int NaturalCode(std::span<int> pukers) const;
    int WildCode(std::span<int> pukers) const;
    static int WildCount(std::span<const int> pukers);
    static int QuadRank(std::span<int> pukers);
    static int KickerRank(std::span<int> pukers);
    static int LowestNaturalRank(std::span<int> pukers);
    // Type 2's rows for codes up to 8: three of a kind 1 to straight flush 6.
    static int WildLowRow(int code);
};
