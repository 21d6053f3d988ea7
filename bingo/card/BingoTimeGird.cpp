/*
 * Lays a card's cells over the owner's rectangle and translates between world positions, column
 * and row pairs, and cell indices. InitGird measures the rectangle and sets up the corner points,
 * from which the cell centres are derived. InitGridNumber then builds the cells with their visible
 * items and writes the numbers, so InitGird has to come first. A tap arrives in ExecuteClick, is
 * resolved by CellAt and leaves through onClickBingTimeGird; the daub itself is left to the
 * listener.
 */
#include "bingo/card/BingoTimeGird.h"

#include "app/widgets/TemplatePattern.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/core/RequireChild.h"

#include <cmath>
#include <string>

namespace BingoTime {

namespace {

// The card template the cells are copied from; both bingo modes share it.
constexpr std::string_view cardTemplate = "Prefabs/BingoTime/UI/BingoCard";
constexpr std::string_view cellPattern = "Grid/GirdItem";

std::array<BingoTimeGird::Line, BingoTimeGird::lineCount> MakeLines() {
    std::array<BingoTimeGird::Line, BingoTimeGird::lineCount> lines;
    constexpr int last = BingoTimeGird::cellsPerSide - 1;
    lines[0] = {BingoTimeGird::Index(0, 0), BingoTimeGird::Index(0, last), BingoTimeGird::Index(last, 0),
                BingoTimeGird::Index(last, last)};
    // Slot 1 becomes 4, 8, 12, 16, 20 and slot 2 becomes 0, 6, 12, 18, 24; both cross the centre
    // cell, 12.
    for (int i = 0; i < BingoTimeGird::cellsPerSide; ++i) {
        lines[1].push_back(BingoTimeGird::Index(i, last - i));
        lines[2].push_back(BingoTimeGird::Index(i, i));
    }
    // Columns and rows alternate from slot 3 on. With i = 1, slot 5 gets column 1 (cells 5 to 9)
    // and slot 6 gets row 1 (cells 1, 6, 11, 16, 21); i = 4 ends at slot 12, the last one.
    for (int i = 0; i < BingoTimeGird::cellsPerSide; ++i) {
        auto& column = lines[static_cast<std::size_t>(3 + 2 * i)];
        auto& row = lines[static_cast<std::size_t>(4 + 2 * i)];
        for (int j = 0; j < BingoTimeGird::cellsPerSide; ++j) {
            column.push_back(BingoTimeGird::Index(i, j));
            row.push_back(BingoTimeGird::Index(j, i));
        }
    }
    return lines;
}

} // namespace

// Built on the first call and shared from then on, so the returned reference stays valid while the
// game runs.
const std::array<BingoTimeGird::Line, BingoTimeGird::lineCount>& BingoTimeGird::Lines() {
    static const auto lines = MakeLines();
    return lines;
}

std::optional<std::pair<int, int>> BingoTimeGird::CellAt(Vector3 start, float width, float height, float x,
                                                         float y) {
    if (width <= 0 || height <= 0 || x < start.x || y < start.y || x >= start.x + cellsPerSide * width ||
        y >= start.y + cellsPerSide * height) {
        return std::nullopt;
    }
    // Rounding in the division could turn a point just inside the far edge into 5, which the min
    // pulls back to the last column. With start 0 and width 10, x = 49.9 gives column 4, while x =
    // 50 has already been refused above.
    const int column = std::min(static_cast<int>(std::floor((x - start.x) / width)), cellsPerSide - 1);
    const int row = std::min(static_cast<int>(std::floor((y - start.y) / height)), cellsPerSide - 1);
    return std::pair{column, row};
}

void BingoTimeGird::Awake() {
    m_tempGirdNode = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "GirdItem"));
    if (engine::Object* cell = m_tempGirdNode.Get()) {
        cell->SetActive(false);
    }
}

Vector3 BingoTimeGird::MeasureStart() const {
    const engine::Vector2 corner = Owner().TransformPoint(Owner().RectMin());
    return {corner.x, corner.y, 1};
}

// The counts are corner points, one more than the cells along a side: 6 points over a width of 500
// make cells 100 wide before the world rate is applied. The max keeps a count of 1 from dividing
// by zero.
void BingoTimeGird::InitGird(int horiCount, int vertCount) {
    const engine::Vector2 size = Owner().RectSize();
    const Vector3 rate = PlayerDataMannager::localToWroldRate;
    const float width = size.x / static_cast<float>(std::max(horiCount - 1, 1)) * rate.x;
    const float height = size.y / static_cast<float>(std::max(vertCount - 1, 1)) * rate.y;
    SuperGird::InitGird(horiCount, vertCount, width, height, MeasureStart());
}

// Rows run inside columns, which is what makes a cell's place in the vector equal its index. The
// early return matters because a second pass would append another full set of cells.
void BingoTimeGird::InitMyAllNewGirdNoes() {
    if (!m_AllNewGirdNoes.empty()) {
        return;
    }
    for (int h = 0; h < m_HorizontalCount - 1; ++h) {
        for (int v = 0; v < m_VerticalCount - 1; ++v) {
            const Vector3 corner = At(h, v)->pos;
            BingoGirdNode cell(h, v, {corner.x + m_GirdWidth / 2, corner.y + m_GirdHeight / 2, corner.z});
            cell.grid = engine::Ref<BingoTimeGird>(this);
            cell.cellIndex = static_cast<int>(m_AllNewGirdNoes.size());
            m_AllNewGirdNoes.push_back(cell);
        }
    }
}

void BingoTimeGird::ReInitMyAllNewGirdNoes() {
    for (BingoGirdNode& cell : m_AllNewGirdNoes) {
        const Vector3 corner = At(cell.hori, cell.vert)->pos;
        cell.pos = {corner.x + m_GirdWidth / 2, corner.y + m_GirdHeight / 2, corner.z};
        if (engine::Object* item = cell.girdItem.Get()) {
            item->SetWorldPosition({cell.pos.x, cell.pos.y});
        }
    }
}

engine::Object* BingoTimeGird::CreateGirdItem(Vector3 position, int index) {
    engine::Object* item = TemplatePattern::CopyNode(cardTemplate, cellPattern, Owner());
    if (item == nullptr) {
        return nullptr;
    }
    item->SetName("GirdItem" + std::to_string(index));
    item->SetWorldPosition({position.x, position.y});
    item->SetActive(true);
    return item;
}

void BingoTimeGird::InitGirdItem() {
    InitMyAllNewGirdNoes();
    for (BingoGirdNode& cell : m_AllNewGirdNoes) {
        cell.InitItem(CreateGirdItem(cell.pos, cell.cellIndex));
    }
}

// Numbers arrive in cell index order. An empty list, a grid not yet initialised or a list whose
// size differs from the cell count leaves the numbers as they were.
void BingoTimeGird::InitGridNumber(const std::vector<int>& numbers) {
    if (numbers.empty() || !m_IsInit) {
        return;
    }
    if (m_AllNewGirdNoes.empty()) {
        InitGirdItem();
    }
    if (numbers.size() != m_AllNewGirdNoes.size()) {
        return;
    }
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        m_AllNewGirdNoes[k].SetNumber(numbers[k]);
    }
}

BingoGirdNode* BingoTimeGird::GetNode(int horIndex, int vertex) {
    if (m_AllNewGirdNoes.empty() && m_IsInit) {
        InitMyAllNewGirdNoes();
    }
    // The row needs its own upper check because a row too high would land in the next column: on a
    // 5 x 5 card, column 0 and row 5 give index 5, the cell at column 1, row 0. A column too high
    // gives 25 or more, which Node refuses.
    if (horIndex < 0 || vertex < 0 || vertex >= m_VerticalCount - 1) {
        return nullptr;
    }
    return Node(vertex + horIndex * (m_HorizontalCount - 1));
}

BingoGirdNode* BingoTimeGird::Node(int index) {
    if (index < 0 || index >= static_cast<int>(m_AllNewGirdNoes.size())) {
        return nullptr;
    }
    return &m_AllNewGirdNoes[static_cast<std::size_t>(index)];
}

// A position outside the card yields a default Vector3, so the result alone does not tell a
// missing cell from a real one.
Vector3 BingoTimeGird::GetPos(int horIndex, int vertex) {
    const BingoGirdNode* cell = GetNode(horIndex, vertex);
    return cell != nullptr ? cell->pos : Vector3{};
}

void BingoTimeGird::SetGridSelecd(int horIndex, int vertex) {
    if (BingoGirdNode* cell = GetNode(horIndex, vertex)) {
        cell->SetNodeSelectd(true, true, true);
    }
}

std::vector<BingoTimeGird::Line> BingoTimeGird::GetBingoShape() const {
    return {Lines().begin(), Lines().end()};
}

void BingoTimeGird::ReInitGird() {
    // The corners move first, since the cell centres are computed from them; in the other order
    // the cells would settle on the old positions.
    ReInitGirdPos(MeasureStart());
    ReInitMyAllNewGirdNoes();
}

void BingoTimeGird::ExecuteClick(Vector3 upPos) {
    if (!girdCanClick || onClickBingTimeGird.IsEmpty()) {
        return;
    }
    const auto cell = CellAt(m_StartPos, m_GirdWidth, m_GirdHeight, upPos.x, upPos.y);
    if (!cell) {
        return;
    }
    const BingoGirdNode* node = GetNode(cell->first, cell->second);
    // A daubed cell swallows the tap, so the listener hears only of cells still open.
    if (node != nullptr && !node->IsSelected()) {
        onClickBingTimeGird.Invoke(cell->first, cell->second);
    }
}

} // namespace BingoTime
