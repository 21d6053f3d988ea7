/*
 * Maps a series of integers to screen points and hands them to a line renderer. Awake must run
 * first: it finds the renderer and reads the screen size, which later drawings reuse. DrawLine
 * replaces the previous line and Clearn empties it.
 */
#include "app/widgets/DrawChartLine.h"

#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/LineRenderer.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void DrawChartLine::DescribeFields(engine::FieldList<DrawChartLine>& fields) {
    fields.Field("yStartPos", &DrawChartLine::yStartPos);
}

std::vector<engine::Vector2> DrawChartLine::ChartPoints(const std::vector<int>& datas, float width,
                                                        float height, engine::Vector2 min,
                                                        engine::Vector2 max, float yStartPos) {
    std::vector<engine::Vector2> points;
    if (datas.empty()) {
        return points;
    }
    const auto [lowest, highest] = std::minmax_element(datas.begin(), datas.end());
    // In double: the span of two ints can pass the range of an int.
    const double lo = *lowest;
    const double range = static_cast<double>(*highest) - lo;
    const double w = max.x - min.x;
    const double h = max.y - min.y;
    const auto n = static_cast<double>(datas.size());
    // The width fraction enters the step twice, as the chart has always been drawn.
    const double step = static_cast<double>(width) * width * w / n;
    // `height` is the fraction left free at the top. With h 500, yStartPos 0.1 and height 0.2 the
    // span is 350, so values run from 50 to 400.
    const double drawnSpan = h * (1 - yStartPos - height);
    points.reserve(datas.size());
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Equal values have no range to divide by and get no rise.
        const double rise = range > 0 ? (datas[i] - lo) / range : 0;
        points.push_back({static_cast<float>(min.x + (1 - width) * w * 0.5 + static_cast<double>(i) * step),
                          static_cast<float>(min.y + h * yStartPos + drawnSpan * rise)});
    }
    return points;
}

void DrawChartLine::Awake() {
    // With several charts, the last to wake takes the place.
    instance = engine::Ref<DrawChartLine>(this);
    m_LineRnder = engine::Ref<engine::LineRenderer>(Owner().GetComponent<engine::LineRenderer>());
    // Screen and world coincide: the canvas maps world space onto window pixels.
    m_WorldMinPos = {0, 0};
    m_WorldMaxPos = engine::Screen::Size();
    m_WorldMaxWidth = m_WorldMaxPos.x - m_WorldMinPos.x;
    m_WorldMaxHeight = m_WorldMaxPos.y - m_WorldMinPos.y;
}

void DrawChartLine::DrawLine(const std::vector<int>& datas, float width, float height,
                             engine::Vector2 /*refencePos*/) {
    engine::LineRenderer* line = m_LineRnder.Get();
    // An empty series leaves the line already drawn in place.
    if (datas.empty()) {
        return;
    }
    if (line == nullptr) {
        spdlog::warn("Chart {} has no line renderer to draw on", Owner().Path());
        return;
    }
    line->SetPositions(ChartPoints(datas, width, height, m_WorldMinPos, m_WorldMaxPos, yStartPos));
}

void DrawChartLine::Clearn() {
    if (engine::LineRenderer* line = m_LineRnder.Get()) {
        line->SetPositionCount(0);
    }
}
