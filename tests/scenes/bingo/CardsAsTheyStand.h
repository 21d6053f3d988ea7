#pragma once

#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/summary/BingoTimeSumaryCtrl.h"

#include <gtest/gtest.h>

#include <string>

// What the rules give for a round's cards as they stand, read off the cells, to hold a summary
// against: each card counts its complete lines and its Bingo items up to 4, and 13 for a blackout.
namespace bingo_checks {

inline int CompleteLines(BingoTime::BingoTimeGamePanelCtrl& card) {
    return static_cast<int>(card.GetBingShapeByState(BingoTime::ItemState::Selected).size());
}

inline int StandingTotal(const BingoTime::BingoGameUiCtrl& round) {
    int total = 0;
    for (const auto& panel : round.m_Panels) {
        if (BingoTime::BingoTimeGamePanelCtrl* card = panel.Get()) {
            const int lines = CompleteLines(*card);
            const int count = lines + card->useBingoToolsCount();
            total += count <= 4 ? count : (lines == BingoTime::BingoTimeGird::lineCount ? 13 : 4);
        }
    }
    return total;
}

// Every daubed cell has paid its reward: no daub is left waiting.
inline void ExpectEveryDaubPaid(const BingoTime::BingoGameUiCtrl& round) {
    for (const auto& panel : round.m_Panels) {
        BingoTime::BingoTimeGamePanelCtrl* card = panel.Get();
        ASSERT_NE(card, nullptr);
        for (const auto& cell : card->gird()->allNewGirdNodes()) {
            EXPECT_EQ(cell.IsSelected(), cell.rewarded)
                << "card " << card->PanalId << " cell " << cell.cellIndex << " (" << cell.number << ")";
        }
    }
}

// Taken the moment the summary opens, while the round's cards still stand behind it.
inline void ExpectSummaryPaysTheCards(const BingoTime::BingoGameUiCtrl& round,
                                      const BingoTime::BingoTimeSumaryCtrl& summary) {
    const int total = StandingTotal(round);
    EXPECT_EQ(summary.winnings().bingos, total);
    EXPECT_GE(summary.winnings().gems, total * BingoTime::PlayerDataMannager::PerBitCardCount);
    ExpectEveryDaubPaid(round);
}

} // namespace bingo_checks
