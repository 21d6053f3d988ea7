#include "poker/legacy/VideoPukerRewardManarger.h"

#include "poker/legacy/VideoPokerManager.h"
#include "poker/rules/PukerExtent.h"

#include <algorithm>

namespace {

// Made once: the sort swaps a pair when the later code is the smaller, so it ends ascending.
const VideoPokerManager::Comparer& Ascending() {
    static const VideoPokerManager::Comparer comparer = [](int a, int b) { return b < a; };
    return comparer;
}

} // namespace

std::vector<int> VideoPukerRewardManarger::GetPukerIndexByRewardTime(std::span<int> pukers,
                                                                     std::span<const int> tingyong) {
    VideoPokerManager::SortPukers(pukers, Ascending());
    const std::vector<int> runs = GetAllSamePukers(pukers);
    if (runs.empty()) {
        return {pukers.begin(), pukers.end()};
    }
    std::vector<int> target;
    AddToTarget(target, runs);
    AddToTarget(target, GetTingyongPukers(pukers, tingyong));
    return target;
}

std::vector<int> VideoPukerRewardManarger::GetAllSamePukers(std::span<const int> pukers) {
    std::vector<int> runs;
    bool previousEqual = false;
    for (std::size_t j = 0; j + 1 < pukers.size(); ++j) {
        const bool equal = PukerExtent::IsPukerEquel(pukers[j], pukers[j + 1], -1);
        if (equal) {
            if (!previousEqual) {
                runs.push_back(pukers[j]);
            }
            runs.push_back(pukers[j + 1]);
        }
        previousEqual = equal;
    }
    return runs;
}

std::vector<int> VideoPukerRewardManarger::GetTingyongPukers(std::span<const int> pukers,
                                                             std::span<const int> tingyong) {
    std::vector<int> wild;
    for (const int puker : pukers) {
        if (std::ranges::find(tingyong, puker) != tingyong.end()) {
            wild.push_back(puker);
        }
    }
    return wild;
}

void VideoPukerRewardManarger::AddToTarget(std::vector<int>& target, std::span<const int> src) {
    for (const int puker : src) {
        if (std::ranges::find(target, puker) == target.end()) {
            target.push_back(puker);
        }
    }
}
