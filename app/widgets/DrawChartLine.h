#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {
class LineRenderer;
}

// Draws a series of integers as a line across the screen through the line renderer on its
// object: the lowest value a margin above the bottom, the highest a fraction below the top.
class DrawChartLine final : public engine::Component {
public:
    // The last one made, while it lives.
    static inline engine::Ref<DrawChartLine> instance;

    // The bottom margin, a fraction of the screen height.
    float yStartPos = 0.1f;

    static void DescribeFields(engine::FieldList<DrawChartLine>& fields);

    // The points of a series on a screen spanning min to max. Equal values lie on the bottom
    // margin, as the lowest value does.
    static std::vector<engine::Vector2> ChartPoints(const std::vector<int>& datas, float width, float height,
                                                    engine::Vector2 min, engine::Vector2 max,
                                                    float yStartPos);

    // `width` and `height` are fractions of the screen; a missing or empty series draws nothing.
    void DrawLine(const std::vector<int>& datas, float width, float height, engine::Vector2 refencePos);
    void Clearn();

protected:
    void Awake() override;

private:
    engine::Ref<engine::LineRenderer> m_LineRnder;
    engine::Vector2 m_WorldMinPos;
    engine::Vector2 m_WorldMaxPos;
    float m_WorldMaxWidth = 0;
    float m_WorldMaxHeight = 0;
};
