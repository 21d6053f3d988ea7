/*
 * Checks the card model: which number sits in which cell, how marks complete patterns, and how the
 * six key cells are drawn. Most tests build a fresh 5 by 5 model through LoadedShape, mark cells
 * by position or by called number, and read GetShapeBingo for the complete patterns. One test sets
 * that count against the separate line table in CardLines.h, over thousands of random mark sets.
 * The key tests seed the shared default generator before they create models, so the drawn keys
 * repeat from run to run.
 */
#include "bingo/video/BingoShape.h"
#include "bingo/ChiSquare.h"
#include "bingo/video/CardLines.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace BingoTime;
using namespace video_tests;

namespace {

// The cells hold numbers but no marks. With the default card a cell's number also gives its place,
// which lets tests name cells by number.
BingoShape LoadedShape(const std::vector<int>& numbers = Card1To25()) {
    BingoShape shape(5, 5);
    shape.InitShapeNumber(numbers);
    return shape;
}

// Works back from a cell to its number on the 1..25 card, so it fits no other card: column 1, row
// 3 gives 3 + 5 * 1 + 1 = 9.
std::vector<int> NumbersAt(const std::vector<ShapeCell>& cells) {
    std::vector<int> numbers;
    for (ShapeCell cell : cells) {
        numbers.push_back(cell.vert + 5 * cell.hori + 1);
    }
    return numbers;
}

TEST(BingoShape, CellsTakeTheCardsOwnOrder) {
    const BingoShape shape = LoadedShape();
    EXPECT_EQ(shape.Cell({0, 0}).number, 1);
    EXPECT_EQ(shape.Cell({0, 4}).number, 5);
    EXPECT_EQ(shape.Cell({2, 2}).number, 13);
    EXPECT_EQ(shape.Cell({4, 0}).number, 21);
    EXPECT_EQ(shape.Cell({4, 4}).number, 25);
    EXPECT_FALSE(shape.Cell({3, 1}).isSelect);
}

TEST(BingoShape, ATooShortNumberListChangesNothing) {
    BingoShape shape(5, 5);
    // One number short of the 25 cells. The list must be turned down as a whole, so even the 24
    // cells it could have filled stay at 0.
    shape.InitShapeNumber(std::vector<int>(24, 7));
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(shape.Cell({c, r}).number, 0);
        }
    }
    // Five columns, five rows, two diagonals and the four corners make 13, and they exist before
    // any number is loaded.
    EXPECT_EQ(BingoShape(5, 5).Patterns().size(), 13u);
}

// Marked cells as (column, row), and the patterns they complete.
struct PatternCase {
    const char* name;
    std::vector<ShapeCell> marked;
    int complete;
};

std::vector<ShapeCell> Column(int c) {
    return {{c, 0}, {c, 1}, {c, 2}, {c, 3}, {c, 4}};
}
std::vector<ShapeCell> Row(int r) {
    return {{0, r}, {1, r}, {2, r}, {3, r}, {4, r}};
}
std::vector<ShapeCell> Joined(std::vector<ShapeCell> a, const std::vector<ShapeCell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<ShapeCell> AllCells() {
    std::vector<ShapeCell> all;
    for (int c = 0; c < 5; ++c) {
        all = Joined(all, Column(c));
    }
    return all;
}

TEST(BingoShape, CountsTheCompletePatterns) {
    const std::vector<ShapeCell> corners{{0, 0}, {0, 4}, {4, 0}, {4, 4}};
    const std::vector<ShapeCell> falling{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}};
    const std::vector<ShapeCell> rising{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Marks may overlap and may complete patterns that were not asked for. Row 0 with column 0
    // marks three corners, giving 2 patterns; adding cell (4, 4) supplies the last corner and
    // makes 3. The two diagonals end in all four corners, so together they also count 3.
    std::vector<PatternCase> cases{
        {"nothing", {}, 0},
        {"the centre only", {{2, 2}}, 0},
        {"every cell", AllCells(), 13},
        {"the four corners are one pattern", corners, 1},
        {"the falling diagonal", falling, 1},
        {"the rising diagonal", rising, 1},
        {"both diagonals hold the corners too", Joined(falling, rising), 3},
        {"row 0 and column 0", Joined(Row(0), Column(0)), 2},
        {"row 0, column 0 and the last corner", Joined(Joined(Row(0), Column(0)), {{4, 4}}), 3},
        {"column 2 and row 2", Joined(Column(2), Row(2)), 2},
        {"four of a row", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 0},
    };
    for (int i = 0; i < 5; ++i) {
        cases.push_back({"a column", Column(i), 1});
        cases.push_back({"a row", Row(i), 1});
    }
    for (const PatternCase& test : cases) {
        // A new model for each case, because marks add up and would otherwise leak into the next
        // count.
        BingoShape shape = LoadedShape();
        for (ShapeCell cell : test.marked) {
            shape.SetShapeState(cell.hori, cell.vert, true);
        }
        EXPECT_EQ(shape.GetShapeBingo().size(), static_cast<std::size_t>(test.complete)) << test.name;
    }
}

// Over many random sets of marks the model counts exactly what the card's own line table does.
TEST(BingoShape, CountsTheSameLinesAsTheCard) {
    engine::Random random(31);
    const std::vector<int> card = Card1To25();
    for (int round = 0; round < 4000; ++round) {
        std::vector<int> calls;
        // The density is drawn once per round, so the rounds range from about a third of the card
        // called to nearly all of it. A fixed density would leave the sparse or the full cards
        // almost untried.
        const int density = random.Range(8, 25);
        for (int n = 1; n <= 25; ++n) {
            if (random.Range(0, 25) < density) {
                calls.push_back(n);
            }
        }
        BingoShape shape = LoadedShape(card);
        shape.SetShapeState(calls);
        // The model gives no free centre by itself, while CardBingos counts cell 12 (row 2 + 5 *
        // column 2) as daubed whatever was called. Without this mark the two counts would differ
        // on lines through an uncalled centre.
        shape.SetShapeState(2, 2, true);
        ASSERT_EQ(static_cast<int>(shape.GetShapeBingo().size()), CardBingos(card, calls));
    }
}

TEST(BingoShape, MarksFollowTheCalledNumbersAndClear) {
    BingoShape shape = LoadedShape();
    // 99 is not on the card and must be passed over without disturbing the marks for 1 and 25.
    shape.SetShapeState({1, 25, 99});
    shape.SetShapeState({13});
    EXPECT_TRUE(shape.Cell({0, 0}).isSelect);
    EXPECT_TRUE(shape.Cell({4, 4}).isSelect);
    EXPECT_TRUE(shape.Cell({2, 2}).isSelect) << "earlier marks stay";
    EXPECT_FALSE(shape.Cell({0, 1}).isSelect);
    // Columns 5 and -1 lie outside 0..4. These calls only have to return, since the next one
    // overwrites all the marks: true marks the whole card and completes 13 patterns, false empties
    // it.
    shape.SetShapeState(5, 0, true);
    shape.SetShapeState(-1, 0, true);
    shape.ClearnState(true);
    EXPECT_EQ(shape.GetShapeBingo().size(), 13u);
    shape.ClearnState(false);
    EXPECT_TRUE(shape.GetShapeBingo().empty());
}

TEST(BingoShape, RemaindersAreTheRowThenTheColumnWithoutTheCell) {
    const BingoShape shape = LoadedShape();
    // Column 1, row 3 is number 9. Its row holds 4, 9, 14, 19, 24 and its column 6 to 10; each
    // remainder is that line without the 9. A cell off the card yields empty remainders.
    const BingoShape::Remainders remainders = shape.GetDontKey(1, 3);
    EXPECT_EQ(NumbersAt(remainders[0]), (std::vector<int>{4, 14, 19, 24}));
    EXPECT_EQ(NumbersAt(remainders[1]), (std::vector<int>{6, 7, 8, 10}));
    EXPECT_TRUE(shape.GetDontKey(5, 0)[0].empty());
}

TEST(BingoShape, KeysCoverEveryPatternAndNeverTheCentre) {
    engine::Random::Default().Seed(404);
    for (int round = 0; round < 500; ++round) {
        BingoShape shape = LoadedShape();
        shape.CreateKeyAndNoKeyNumber();
        const auto& keys = shape.Keys();
        ASSERT_EQ(keys.size(), 6u);
        ASSERT_EQ(shape.NoKeys().size(), 19u);
        // Two corners are fixed keys. (0, 4) lies on the falling diagonal, (0, 0) on the rising
        // one, and either covers the corner pattern, so the drawn keys only have to cover rows and
        // columns.
        EXPECT_EQ(keys[0], (ShapeCell{0, 4}));
        EXPECT_EQ(keys[1], (ShapeCell{0, 0}));
        std::set<ShapeCell> all(keys.begin(), keys.end());
        // 6 keys and 19 no-keys add up to 25, so a set of exactly 25 shows that no cell is missing
        // and none is in both lists.
        all.insert(shape.NoKeys().begin(), shape.NoKeys().end());
        ASSERT_EQ(all.size(), 25u) << "keys and no-keys hold every cell once";
        EXPECT_FALSE(std::ranges::count(keys, ShapeCell{2, 2}));
        std::set<int> rows;
        // Starts at 1 because keys[0] is the second key of column 0. From there key i stands in
        // column i - 1, and five different rows among five keys mean that each row has one.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].hori, static_cast<int>(i) - 1) << "one key per column, in column order";
            rows.insert(keys[i].vert);
        }
        EXPECT_EQ(rows.size(), 5u) << "one key per row";
        // This is the property the planner leans on: when no key is called, every pattern lacks at
        // least one cell and no line can complete.
        for (const auto& pattern : shape.Patterns()) {
            EXPECT_TRUE(
                std::ranges::any_of(pattern, [&keys](ShapeCell c) { return std::ranges::count(keys, c); }));
        }
        ASSERT_EQ(shape.KeyMap().size(), 6u);
        for (ShapeCell key : keys) {
            const auto& remainders = shape.KeyMap().at(key);
            EXPECT_EQ(remainders, shape.GetDontKey(key.hori, key.vert));
            // A key with either remainder is a whole row or column.
            for (const auto& remainder : remainders) {
                ASSERT_EQ(remainder.size(), 4u);
                BingoShape marked = LoadedShape();
                marked.SetShapeState(key.hori, key.vert, true);
                for (ShapeCell cell : remainder) {
                    marked.SetShapeState(cell.hori, cell.vert, true);
                }
                EXPECT_GE(marked.GetShapeBingo().size(), 1u);
            }
        }
    }
}

// The rows of the keys in columns 1 to 4 are each of the 18 arrangements with the middle column
// off the centre, equally often.
TEST(BingoShape, KeyRowsAreUniformOverTheAllowedArrangements) {
    engine::Random::Default().Seed(9);
    std::map<std::vector<int>, double> seen;
    constexpr int models = 18000;
    for (int round = 0; round < models; ++round) {
        BingoShape shape = LoadedShape();
        shape.CreateKeyAndNoKeyNumber();
        std::vector<int> rows;
        // Skips the two fixed keys. Column 0 already took row 0, so columns 1 to 4 share rows 1 to
        // 4 in 4! = 24 ways; the 3! = 6 with column 2 on row 2 are ruled out, which leaves 18.
        for (std::size_t i = 2; i < shape.Keys().size(); ++i) {
            rows.push_back(shape.Keys()[i].vert);
        }
        ++seen[rows];
    }
    ASSERT_EQ(seen.size(), 18u);
    std::vector<double> observed;
    for (const auto& [rows, count] : seen) {
        // rows starts at column 1, so index 1 is column 2, and row 2 there would be the centre.
        EXPECT_NE(rows[1], 2);
        observed.push_back(count);
    }
    // 18000 models over 18 arrangements expect 1000 each; 18 classes leave 17 degrees of freedom.
    EXPECT_LT(bingo_tests::ChiSquare(observed, bingo_tests::Uniform(18, models)),
              bingo_tests::ChiSquare99(17));
}

TEST(BingoShape, ANonSquareModelHasNoDiagonalsAndNoKeys) {
    BingoShape shape(5, 4);
    // Five lines one way, four the other and the corners make 10. Keys need a square model, so
    // asking for them leaves the list empty, and a negative size gives no patterns at all.
    EXPECT_EQ(shape.Patterns().size(), 10u);
    shape.CreateKeyAndNoKeyNumber();
    EXPECT_TRUE(shape.Keys().empty());
    EXPECT_TRUE(BingoShape(-1, 5).Patterns().empty());
}

} // namespace
