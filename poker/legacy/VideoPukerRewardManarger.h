#pragma once

#include <span>
#include <vector>

// The hand rules of the older video poker screens on poker numbers. The live table uses its
// auto-hold rule: after a winning deal, hold the cards that share a rank with another card and
// the wild cards, or all five when no rank repeats.
class VideoPukerRewardManarger final {
public:
    VideoPukerRewardManarger() = delete;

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
};
