#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in a row, left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup<0> {
public:
    static void DescribeFields(FieldList<HorizontalLayoutGroup>& fields) {
        fields.Inherit<LineLayoutGroup<0>>();
    }
};

} // namespace engine
