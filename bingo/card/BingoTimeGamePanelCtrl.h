#pragma once

#include "bingo/card/BingoTimeGird.h"
#include "bingo/data/ItemType.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <array>
#include <map>
#include <vector>

namespace BingoTime {

// One bingo card of a round: its 25 numbers and those not yet daubed, its taps, its bingo count
// with the tips, effects and the blackout that ends the round, the start items, power-up icons
// and automatic daubs on it, and the rocket that completes one of its lines.
class BingoTimeGamePanelCtrl final : public engine::Component {
public:
    // The round's daub check: the number tapped, and the answer written back.
    using OnSelecdNumber = engine::Callback<int, bool&>;
    using Line = BingoTimeGird::Line;

    int PanalId = 1;
    bool m_PanelCanOpretion = true;
    int m_GirdHiroCount = 5;
    int m_GirdVertCount = 5;
    OnSelecdNumber onSelectNumber;

    const std::vector<int>& panelNumber() const { return m_PanelNumber; }
    const std::vector<int>& panelDontUseNumbers() const { return m_PanelDontUseNumbers; }
    BingoTimeGird* gird() const { return m_Gird.Get(); }
    int bingoCount() const { return m_BingoCount; }
    int useBingoToolsCount() const { return m_UseBingoToolCount; }
    const std::vector<Line>& bingoShape();

    void InitGame();
    void CreateUseNumbers();
    // A card's 25 numbers, five of each column's fifteen, column by column, from the shared pool.
    static std::vector<int> DealNumbers();
    int GetNumber(int h, int v) const;
    void RemoveDontUseNumber(int number);
    void OprationCenter();
    void CreateSmallTools();
    void RealCreateSmallTools(ItemType type, bool isShowAnimation);
    void OnClickGrid(int hori, int vert);
    void CheckBingoAndDoThing(BingoGirdNode* nowSelectNode);
    void ShowBingoEffect(int bingoCount, bool needShowBigEffect);
    void ShowBingoTip(int index);
    std::vector<Line> GetBingShapeByState(ItemState state);
    std::vector<BingoGirdNode*> GetAllUnSelectGridNodes();
    BingoGirdNode* GetUnSelectGridNode();
    BingoGirdNode* GetUnSelecAndUNUseGridNode();
    std::vector<BingoGirdNode*> GetNodesByType(ItemType type);
    std::vector<BingoGirdNode*> GetNodesByNumber(int number, bool inclueSeleced);
    void AutoSelectNode(BingoGirdNode* node, bool isShowAnimation);
    void UseHuoJian(bool isShowAnimation);
    std::vector<engine::Vector2> GetGuidePos();
    bool UseTools(ItemType type, BingoGirdNode* node, bool isShowAnimation);
    void AutoDeleaySelect(ItemType autoSelectType, float deleay, BingoGirdNode* node, bool isShowAnimation);
    // The round ends: every automatic daub still waiting for its delay or its icon's flight is
    // made now, so the card stands as the round's total will read it.
    void FinishAutoSelects();
    // The card's bingos as its cells stand now: its complete lines and its Bingo items.
    int StandingBingoCount();
    bool IsBlackout();
    bool CheckNodeIsBingoKey(const BingoGirdNode* node);

    // The line the rocket completes: among lines with an undaubed cell, the one whose undaubed
    // cells are shared least with the other open lines, the first on ties; -1 when none is open.
    static int RocketLine(const std::array<bool, BingoTimeGird::cellCount>& daubed);
    // What a card adds to the round total: its count up to 4, then 13 for a blackout, else 4.
    static int RoundTotal(int bingoCount, int useBingoToolCount);
    // The tip, the HUD effect and the bingo sound's digit of a new count (see ShowBingoEffect).
    struct BingoEffectPlan {
        int tip = -1;       // -1: the tip stays
        int hudEffect = 0;  // 0: none
        int soundDigit = 0; // 0: the blackout sound
    };
    static BingoEffectPlan PlanBingoEffect(int bingoCount, int useBingoToolCount, bool needShowBigEffect);
    bool IsOnShownPage() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // An automatic daub between its request and its daub: no cell until its delay has passed.
    struct PendingAutoSelect {
        ItemType type = ItemType::AutoSelect1;
        int cellIndex = -1;
        bool isShowAnimation = false;
    };

    void RunAutoSelect(int id);
    void LandAutoSelect(int id);
    BingoGirdNode* PickAutoSelectCell();
    void LandToolIcon(int cellIndex, ItemType type, engine::Ref<engine::Object> icon, bool addedNumber);
    void ReleaseNumber(int number, bool addedNumber) const;
    void UnlockTaps();
    void RecountAfterRocket();
    engine::Vector2 CardBottom() const;

    engine::Ref<BingoTimeGird> m_Gird;
    engine::Ref<engine::Object> m_BingoTipsParent;
    std::vector<int> m_PanelNumber;
    std::vector<int> m_PanelDontUseNumbers;
    int m_BingoCount = 0;
    int m_UseBingoToolCount = 0;
    std::vector<Line> m_BingoShape;
    std::map<int, PendingAutoSelect> m_PendingAutoSelects;
    int m_NextAutoSelectId = 0;
};

} // namespace BingoTime
