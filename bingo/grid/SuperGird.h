/*
 * Polls the mouse in Update, pairs a press with its release and passes a tap through ExecuteClick
 * and NearestPoint to onGirdClick. InitGird has to run first; until then Update, At and
 * ReInitGirdPos do nothing. Clicks are resolved from the start position, cell size and miss range
 * alone, while the stored nodes serve At, so changing a node's pos does not move the place where
 * it is clicked.
 */
#pragma once

#include "app/util/Vector3.h"
#include "bingo/grid/GirdNode.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <utility>
#include <vector>

// A lattice of nodes at regular world positions that turns a short press and release near a
// lattice point into a (column, row) event. The pointer is polled once a frame, so a press that
// moved further than the tap tolerance (a swipe) is no tap.
template <class T>
requires std::derived_from<T, GirdNode>
class SuperGird : public engine::Component {
public:
    engine::Event<int, int> onGirdClick;

    // Calling this again rebuilds every node, so pointers handed out by At and data kept in the
    // nodes do not survive it.
    void InitGird(int horiCount, int vertCount, float width, float height, Vector3 startPos) {
        m_HorizontalCount = horiCount;
        m_VerticalCount = vertCount;
        m_GirdWidth = width;
        m_GirdHeight = height;
        m_StartPos = startPos;
        // With a cell 100 wide, a tap counts up to about 30 to either side of a lattice line, and
        // the middle of the cell belongs to no point.
        m_MissRange = {0.3f * width, 0.3f * height, 0};
        m_ClickMissRange = TapTolerance(engine::Screen::Size().x);
        // A negative count would turn into a huge size in the cast, so it is raised to zero first.
        m_GirNodes.assign(static_cast<std::size_t>(std::max(horiCount, 0)), {});
        for (int i = 0; i < horiCount; ++i) {
            for (int j = 0; j < vertCount; ++j) {
                T node;
                node.hori = static_cast<std::uint8_t>(i);
                node.vert = static_cast<std::uint8_t>(j);
                node.pos = {startPos.x + width * static_cast<float>(i),
                            startPos.y + height * static_cast<float>(j), 1};
                m_GirNodes[static_cast<std::size_t>(i)].push_back(node);
            }
        }
        m_IsInit = true;
    }

    void ReInitGirdPos(Vector3 startPos) {
        if (!m_IsInit) {
            return;
        }
        m_StartPos = startPos;
        for (auto& column : m_GirNodes) {
            for (T& node : column) {
                // Positions are computed afresh from each node's own indices, so repeated moves
                // add up no rounding error.
                node.pos = {startPos.x + m_GirdWidth * node.hori, startPos.y + m_GirdHeight * node.vert, 1};
            }
        }
    }

    // The node, or none outside the lattice.
    T* At(int hori, int vert) {
        if (!m_IsInit || hori < 0 || vert < 0 || hori >= m_HorizontalCount || vert >= m_VerticalCount) {
            return nullptr;
        }
        return &m_GirNodes[static_cast<std::size_t>(hori)][static_cast<std::size_t>(vert)];
    }

    int hc() const { return m_HorizontalCount; }
    int vc() const { return m_VerticalCount; }
    float w() const { return m_GirdWidth; }
    float h() const { return m_GirdHeight; }
    // InitGird sets its own miss range, so a custom one has to be given after it.
    void missRange(Vector3 range) { m_MissRange = range; }
    bool IsInit() const { return m_IsInit; }

    // Pixels a tap may move between press and release: the screen width over 100, rounded down.
    static float TapTolerance(float screenWidth) { return std::floor(std::max(screenWidth, 0.0f) / 100.0f); }
    static bool IsTap(Vector3 down, Vector3 up, float tolerance) {
        const float dx = up.x - down.x;
        const float dy = up.y - down.y;
        // Comparing squares spares the square root. The test is strict: with a tolerance of 10, a
        // move of 9 pixels is a tap and one of 10 is not.
        return dx * dx + dy * dy < tolerance * tolerance;
    }
    // The lattice point a world position lies near, within the miss range along both axes.
    static std::optional<std::pair<int, int>> NearestPoint(Vector3 start, float width, float height,
                                                           int columns, int rows, Vector3 miss, float x,
                                                           float y) {
        // The modulo and the divisions below need a positive step.
        if (width <= 0 || height <= 0) {
            return std::nullopt;
        }
        if (x < start.x - miss.x || x > start.x + width * static_cast<float>(columns) + miss.x ||
            y < start.y - miss.y || y > start.y + height * static_cast<float>(rows) + miss.y) {
            return std::nullopt;
        }
        // How far the position lies past the lattice line before it, from 0 up to the step. With
        // start 0, width 100 and miss 30, x = 150 gives 50, too far from both neighbouring lines,
        // and is refused.
        const float dx = PositiveModulo(x - start.x, width);
        const float dy = PositiveModulo(y - start.y, height);
        if ((dx > miss.x && width - dx > miss.x) || (dy > miss.y && height - dy > miss.y)) {
            return std::nullopt;
        }
        // A large offset that passed the check above means the next line is the near one. With the
        // same numbers, x = 120 gives column 1 + 0 = 1, and x = 175 gives 1 + 1 = 2. Rounding
        // keeps a quotient such as 1.9999 from dropping to 1.
        int column = static_cast<int>(std::lround((x - start.x - dx) / width)) + (dx >= miss.x ? 1 : 0);
        int row = static_cast<int>(std::lround((y - start.y - dy) / height)) + (dy >= miss.y ? 1 : 0);
        return std::pair{column, row};
    }

protected:
    // The base version converts nothing: the release position is held against the lattice in the
    // pointer's own coordinates.
    virtual void ExecuteClick(Vector3 upPos) {
        if (onGirdClick.IsEmpty()) {
            return;
        }
        if (const auto point = NearestPoint(m_StartPos, m_GirdWidth, m_GirdHeight, m_HorizontalCount,
                                            m_VerticalCount, m_MissRange, upPos.x, upPos.y)) {
            onGirdClick.Raise(point->first, point->second);
        }
    }

    void Update() override {
        if (!m_IsInit) {
            return;
        }
        if (!m_WaitPreesUp && engine::Input::GetMouseButtonDown(0)) {
            const auto at = engine::Input::MousePosition();
            m_PreesDownPos = {at.x, at.y, 1};
            m_WaitPreesUp = true;
        }
        // This is tested after the press in the same call, so a press and release within one frame
        // still make a tap. A release with no recorded press is ignored.
        if (m_WaitPreesUp && engine::Input::GetMouseButtonUp(0)) {
            const auto at = engine::Input::MousePosition();
            m_PreesUpPos = {at.x, at.y, 1};
            m_WaitPreesUp = false;
            if (IsTap(m_PreesDownPos, m_PreesUpPos, m_ClickMissRange)) {
                ExecuteClick(m_PreesUpPos);
            }
        }
    }

    // fmod keeps the sign of its first argument: -20 with step 100 gives -20, which becomes 80,
    // the distance from the line at -100.
    static float PositiveModulo(float value, float step) {
        const float rest = std::fmod(value, step);
        return rest < 0 ? rest + step : rest;
    }

    float m_GirdWidth = 0;
    float m_GirdHeight = 0;
    int m_HorizontalCount = 0;
    int m_VerticalCount = 0;
    Vector3 m_StartPos{};
    Vector3 m_MissRange{};
    Vector3 m_PreesDownPos{1, 1, 1};
    Vector3 m_PreesUpPos{1, 1, 1};
    bool m_WaitPreesUp = false;
    float m_ClickMissRange = 10;
    // Columns outside, rows inside: indexed [hori][vert].
    std::vector<std::vector<T>> m_GirNodes;
    bool m_IsInit = false;
};
