#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in a column, top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup<1> {
public:
    static void DescribeFields(FieldList<VerticalLayoutGroup>& fields) {
        fields.Inherit<LineLayoutGroup<1>>();
    }
};

} // namespace engine
