#pragma once

#include <array>
#include <string>
#include <vector>

namespace BingoTime {

// A developer's run of many planned video rounds without a screen: each round costs a diamond
// per card and pays a diamond per line, and a histogram counts the rounds by lines. Nothing in
// the game starts it; a routine may step it once per frame.
class VdioBingoSimulation final {
public:
    static constexpr int histogramSlots = 20;

    VdioBingoSimulation(int times, int carCount, int startDiamon);

    // One round; false once the rounds or the diamonds have run out.
    bool Step();
    void Run();
    // "->>>the test reulst: " and every slot as "[i:count] ".
    std::string Result() const;

    const std::array<int, histogramSlots>& Histogram() const { return histogram; }
    int Diamonds() const { return startDiamon; }
    int RoundsDone() const { return done; }

    // The histogram slot of a round with that many lines; rounds past the last slot count in it.
    static int SlotFor(int bingos);
    // A card's 25 numbers, five of each column's fifteen, column by column, from the shared pool.
    static std::vector<int> DealCard();

private:
    int times;
    int carCount;
    int startDiamon;
    int done = 0;
    std::array<int, histogramSlots> histogram{};
};

} // namespace BingoTime
