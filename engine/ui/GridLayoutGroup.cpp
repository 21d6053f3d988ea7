#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::DescribeFields(FieldList<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

GridLayoutGroup::Grid GridLayoutGroup::GridFor(int childCount) const {
    const int count = std::max(constraintCount, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return {count, ceilDiv(childCount, count)};
    case GridConstraint::FixedRowCount:
        return {ceilDiv(childCount, count), count};
    default: {
        const float step = cellSize.x + spacing.x;
        const float room = InnerSize().x + spacing.x;
        const int columns = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f)))
                                     : std::max(childCount, 1);
        return {columns, ceilDiv(childCount, columns)};
    }
    }
}

// Only the columns and rows that hold children count.
Vector2 GridLayoutGroup::BlockSize(const Grid& grid, int childCount) const {
    const int columns = std::min(grid.columns, childCount);
    const int rows =
        std::min(grid.rows, grid.columns > 0 ? (childCount + grid.columns - 1) / grid.columns : 0);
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
        const Vector2 cell{static_cast<float>(i % grid.columns), static_cast<float>(i / grid.columns)};
        PlaceChild(*children[static_cast<std::size_t>(i)], start + cell.Scale(cellSize + spacing), cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int childCount = static_cast<int>(LayoutChildren().size());
    return PaddingSize() + BlockSize(GridFor(childCount), childCount);
}

} // namespace engine
