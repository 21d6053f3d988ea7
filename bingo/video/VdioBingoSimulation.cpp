/*
 * Plays planned rounds one after another and tallies them by the bingos they make. A step deals
 * the cards, has the planner choose the calls for exactly those cards, and counts the lines those
 * calls complete. The diamonds carry over between steps, so they limit how many rounds fit.
 */
#include "bingo/video/VdioBingoSimulation.h"

#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/Saturating.h"
#include "bingo/video/BingoShape.h"
#include "bingo/video/VdioBingoPlanner.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace BingoTime {

VdioBingoSimulation::VdioBingoSimulation(int times, int carCount, int startDiamon)
    : times(times), carCount(carCount), startDiamon(startDiamon) {
    if (carCount <= 0) {
        spdlog::warn("A simulation of {} cards a round was asked for; it plays no round", carCount);
    }
}

std::vector<int> VdioBingoSimulation::DealCard() {
    return BingoTimeGamePanelCtrl::DealNumbers();
}

bool VdioBingoSimulation::Step() {
    if (carCount <= 0 || done >= times || startDiamon < carCount) {
        return false;
    }
    // The cost comes off before the payout: 10 diamonds with 4 cards leave 6, and 3 bingos bring
    // them to 9.
    startDiamon -= carCount;
    std::vector<std::vector<int>> panels;
    std::vector<BingoShape> shapes;
    for (int i = 0; i < carCount; ++i) {
        panels.push_back(DealCard());
        shapes.emplace_back(VdioBingoPlanner::cardSide, VdioBingoPlanner::cardSide);
        // The shape takes the numbers of the card just dealt, so both lists share one index.
        shapes.back().InitShapeNumber(panels.back());
    }
    const std::vector<int> calls =
        VdioBingoPlanner::GetBingoNumber(panels, VdioBingoPlanner::GetBingoCount(carCount));
    const int bingos = VdioBingoPlanner::CountBingos(shapes, calls);
    startDiamon = SaturatingAdd(startDiamon, bingos);
    ++done;
    spdlog::debug("[times:{}] [bingo count:{}] [startDiamon:{}] ", done, bingos, startDiamon);
    ++histogram[static_cast<std::size_t>(SlotFor(bingos))];
    return true;
}

int VdioBingoSimulation::SlotFor(int bingos) {
    // With 20 slots, a round of 25 bingos counts in slot 19.
    return std::clamp(bingos, 0, histogramSlots - 1);
}

void VdioBingoSimulation::Run() {
    while (Step()) {
    }
    spdlog::info("{}", Result());
}

std::string VdioBingoSimulation::Result() const {
    std::string text = "->>>the test reulst: ";
    for (int i = 0; i < histogramSlots; ++i) {
        text += "[" + std::to_string(i) + ":" + std::to_string(histogram[static_cast<std::size_t>(i)]) + "] ";
    }
    return text;
}

} // namespace BingoTime
