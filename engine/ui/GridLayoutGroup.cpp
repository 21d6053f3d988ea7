/*
 * Lays children out in equal cells, filled row by row. GridFor turns the constraint and child
 * count into columns and rows, BlockSize measures the cells in use, and ApplyLayout aligns that
 * block in the inner area before placing the children. PreferredSize takes the same two measuring
 * steps and adds the padding.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Written so that no sum can pass the largest int, whatever the count.
int CeilDiv(int count, int per) {
    // 7 children at 3 per line give 2 + 1 = 3 lines.
    return count / per + (count % per != 0 ? 1 : 0);
}

} // namespace

void GridLayoutGroup::DescribeFields(FieldList<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

GridLayoutGroup::Grid GridLayoutGroup::GridFor(int childCount) const {
    // At least 1, since the child count is divided by it.
    const int count = std::max(constraintCount, 1);
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return {count, CeilDiv(childCount, count)};
    case GridConstraint::FixedRowCount:
        return {CeilDiv(childCount, count), count};
    default: {
        const int columns = FlexibleColumns(childCount);
        return {columns, CeilDiv(childCount, columns)};
    }
    }
}

// A row of n columns has n - 1 gaps, so one gap is added to the width before dividing: width 320,
// cell 100 and spacing 10 give 330 / 110 = 3. The small addend keeps a quotient just under a whole
// number from losing a column.
int GridLayoutGroup::FlexibleColumns(int childCount) const {
    const int most = std::max(childCount, 1);
    const float step = cellSize.x + spacing.x;
    if (!(step > 0)) {
        return most;
    }
    // More columns than children change nothing, and bounding the count first keeps it an int.
    const float fits = std::floor((InnerSize().x + spacing.x) / step + 1e-4f);
    if (fits >= static_cast<float>(most)) {
        return most;
    }
    return fits >= 1 ? static_cast<int>(fits) : 1;
}

// Only the columns and rows that hold children count.
Vector2 GridLayoutGroup::BlockSize(const Grid& grid, int childCount) const {
    const int columns = std::min(grid.columns, childCount);
    // Recounted from the columns: 4 children with 3 fixed rows make 2 columns, which fill only 2
    // rows. With no children a fixed row count gives 0 columns, hence the check before dividing.
    const int rows = std::min(grid.rows, grid.columns > 0 ? CeilDiv(childCount, grid.columns) : 0);
    const auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0;
    };
    return {extent(columns, cellSize.x, spacing.x), extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<Object*> children = LayoutChildren();
    const int childCount = static_cast<int>(children.size());
    if (childCount == 0) {
        return;
    }
    const Grid grid = GridFor(childCount);
    const Vector2 start =
        (InnerSize() - BlockSize(grid, childCount)).Scale({AlignmentAlong(0), AlignmentAlong(1)});
    for (int i = 0; i < childCount; ++i) {
        // With 3 columns, the child at index 4 lands in column 1 of row 1, both counted from 0.
        const Vector2 cell{static_cast<float>(i % grid.columns), static_cast<float>(i / grid.columns)};
        PlaceChild(*children[static_cast<std::size_t>(i)], start + cell.Scale(cellSize + spacing), cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int childCount = static_cast<int>(LayoutChildren().size());
    return PaddingSize() + BlockSize(GridFor(childCount), childCount);
}

} // namespace engine
