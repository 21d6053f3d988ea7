#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the children in cells of one size, row by row from the top left. The number of
// columns follows from the width (flexible) or from `constraintCount`.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void DescribeFields(FieldList<GridLayoutGroup>& fields);

    void ApplyLayout() override;
    Vector2 PreferredSize() const override;

private:
    struct Grid {
        int columns;
        int rows;
    };
    Grid GridFor(int childCount) const;
    int FlexibleColumns(int childCount) const;
    Vector2 BlockSize(const Grid& grid, int childCount) const;
};

} // namespace engine
