#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace video_tests {

// A card's 13 lines as cell indices (row + 5 × column), written out as the card lists them, so
// the model is checked against an independent count.
inline const std::vector<std::vector<int>>& CardLines() {
    static const std::vector<std::vector<int>> lines = [] {
        const auto at = [](int column, int row) { return row + 5 * column; };
        std::vector<std::vector<int>> all{{at(0, 0), at(0, 4), at(4, 0), at(4, 4)},
                                          {at(0, 4), at(1, 3), at(2, 2), at(3, 1), at(4, 0)},
                                          {at(0, 0), at(1, 1), at(2, 2), at(3, 3), at(4, 4)}};
        for (int i = 0; i < 5; ++i) {
            std::vector<int> column;
            std::vector<int> row;
            for (int j = 0; j < 5; ++j) {
                column.push_back(at(i, j));
                row.push_back(at(j, i));
            }
            all.push_back(column);
            all.push_back(row);
        }
        return all;
    }();
    return lines;
}

// The lines a card completes when every call on it is daubed, the free centre included.
inline int CardBingos(const std::vector<int>& card, const std::vector<int>& calls) {
    std::array<bool, 25> daubed{};
    for (int i = 0; i < 25; ++i) {
        daubed[static_cast<std::size_t>(i)] =
            i == 12 || std::ranges::find(calls, card[static_cast<std::size_t>(i)]) != calls.end();
    }
    return static_cast<int>(std::ranges::count_if(CardLines(), [&daubed](const std::vector<int>& line) {
        return std::ranges::all_of(line,
                                   [&daubed](int cell) { return daubed[static_cast<std::size_t>(cell)]; });
    }));
}

// The card 1..25 laid out in the card's own order: cell i holds i + 1.
inline std::vector<int> Card1To25() {
    std::vector<int> card(25);
    for (int i = 0; i < 25; ++i) {
        card[static_cast<std::size_t>(i)] = i + 1;
    }
    return card;
}

} // namespace video_tests
