#pragma once

#include "bingo/video/BingoShape.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace BingoTime {

// What a video round hands its planner: the cards' numbers and the bonus pool's diamond.
struct VdioBingoPlanInput {
    // Each card's 25 numbers in the card's order (row + 5 × column), in card order.
    std::vector<std::vector<int>> cards;
    // Diamonds already in the level's bonus pool.
    int poolDiamondCount = 0;
    // The number of the first cell over all cards that holds a Diamond item.
    std::optional<int> diamondCellNumber;
};

// Plans a video round's whole call list before the first call: how many lines the cards should
// reach, and 29 distinct numbers that make them reach about that many. Calls of keys with one of
// their remainders complete lines; the other numbers are chosen from cells that are a key on no
// card, so they cannot complete a line on their own. Pure operations over card numbers.
class VdioBingoPlanner final {
public:
    // For a key number: its row remainder, then its column remainder.
    using KeyMap = std::map<int, std::vector<std::vector<int>>>;

    VdioBingoPlanner() = delete;

    static constexpr int _bingoNnmbersCount = 29;
    static constexpr int cardSide = 5;
    static constexpr int firstNumber = 1;
    static constexpr int lastNumber = 75;
    // Candidate lists checked before the next one is taken unchecked.
    static constexpr int maxChecks = 10;
    // The pool diamond is called within this many calls.
    static constexpr int diamondWithinCalls = 15;
    static constexpr std::array<float, 4> _cardCountToReward{0.4f, 0.5f, 0.5f, 0.5f};

    // The round's target number of lines; a player's first paid rounds plan one per card.
    static int GetBingoCount_Mode2(int carCount);
    // The round's call list for its cards, with the pool diamond among the first calls.
    static std::vector<int> GetBingoNumber(const VdioBingoPlanInput& input, int bingoCount);

    // One candidate list of `count` distinct numbers; shuffles `key`, `nokey` and the maps.
    static std::vector<int> GetNumberByKeyAndNokeyNumber(std::vector<int>& key, std::vector<int>& nokey,
                                                         int count, int bingoCount,
                                                         std::vector<KeyMap>& keyToDontkeymaps);
    // Appends one remainder of the key, from the first card (in a shuffled order) that has it.
    static void AddNokeyToTargetNumbers(std::vector<int>& temp, std::vector<KeyMap>& keyToDontkeymaps,
                                        int key, int maxCount);
    static std::optional<std::vector<int>> GetDontKeyBykey(const KeyMap& keyToDontkeymap, int key);
    static KeyMap KeyBallMapToNumberKeyMap(const BingoShape& shape);
    // How many keys a candidate calls for a target of `bingoCount` lines over `keyCount` keys.
    static int KeyCountFor(int bingoCount, int keyCount);
    // Complete patterns over all models with the calls and the free centre marked; marks cleared.
    static int CountBingos(std::vector<BingoShape>& shapes, const std::vector<int>& calls);
    static bool IsAccepted(int bingos, int bingoCount);

    static int GetdiamonNumber(const VdioBingoPlanInput& input);
    // Puts the diamond's number within the first calls; returns it, or -1 for none.
    static int CreateDiamonNumber(std::vector<int>& numbers, int diamond);

    // Planning kept for the developer simulation and tools; the live round does not use them.
    static int GetBingoCount(int carCount);
    // The plan without the pool diamond, taking only a list that meets the target exactly.
    static std::vector<int> GetBingoNumber(const std::vector<std::vector<int>>& panels, int bingoCount);
    static void RandomSetNumber(std::vector<int>& src, const std::vector<int>& excpet, int min, int max);
    static void JionNumber(std::vector<int>& src, const std::vector<int>& join);

private:
    struct Models {
        std::vector<BingoShape> shapes;
        std::vector<int> keys;
        std::vector<int> noKeys;
        std::vector<KeyMap> maps;
    };

    static Models BuildModels(const std::vector<std::vector<int>>& cards);
    static std::vector<int> Plan(const std::vector<std::vector<int>>& cards, int bingoCount,
                                 const std::function<bool(int bingos)>& accept);
    static void AppendMissing(std::vector<int>& temp, int number, int maxCount);
    static void FillFromMissing(std::vector<int>& temp, const std::vector<int>& keys, int count);
};

} // namespace BingoTime
