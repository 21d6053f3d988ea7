#pragma once

#include "bingo/card/BingoGirdNode.h"
#include "bingo/grid/SuperGird.h"
#include "engine/callback/Callback.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace BingoTime {

class BingoTimeGamePanelCtrl;

// The 5 x 5 cells of a card laid out over the grid's rectangle: turns a tap into a cell, keeps
// the cells in index order (row + 5 x column, row 0 at the bottom) and hands out the 13 lines.
class BingoTimeGird final : public SuperGird<BingoGirdNode> {
public:
    static constexpr int cellsPerSide = 5;
    static constexpr int cellCount = cellsPerSide * cellsPerSide;
    static constexpr int centreIndex = 12;
    static constexpr int lineCount = 13;
    using Line = std::vector<int>;

    engine::Ref<BingoTimeGamePanelCtrl> mPanelCtrl;
    engine::Callback<int, int> onClickBingTimeGird;
    bool girdCanClick = true;

    static constexpr int Index(int h, int v) { return v + cellsPerSide * h; }
    // The 13 lines as cell indices: the corners, the two diagonals, then column i and row i.
    static const std::array<Line, lineCount>& Lines();
    // The cell under a world position, over the half-open rectangle of the cells.
    static std::optional<std::pair<int, int>> CellAt(Vector3 start, float width, float height, float x,
                                                     float y);

    void InitGird(int horiCount, int vertCount);
    void InitGridNumber(const std::vector<int>& numbers);
    BingoGirdNode* GetNode(int horIndex, int vertex);
    BingoGirdNode* Node(int index);
    Vector3 GetPos(int horIndex, int vertex);
    void SetGridSelecd(int horIndex, int vertex);
    std::vector<Line> GetBingoShape() const;
    void ReInitGird();
    std::vector<BingoGirdNode>& allNewGirdNodes() { return m_AllNewGirdNoes; }

protected:
    void Awake() override;
    void ExecuteClick(Vector3 upPos) override;

private:
    Vector3 MeasureStart() const;
    void InitMyAllNewGirdNoes();
    void ReInitMyAllNewGirdNoes();
    void InitGirdItem();
    engine::Object* CreateGirdItem(Vector3 position, int index);

    std::vector<BingoGirdNode> m_AllNewGirdNoes;
    engine::Ref<engine::Object> m_tempGirdNode;
};

} // namespace BingoTime
