#pragma once

#include "bingo/data/ItemType.h"
#include "bingo/grid/GirdNode.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace BingoTime {

class BingoTimeGird;

// One cell of a card: its number, the item on it, its daub state, the rewards a daub credits to
// the round, the daub sound and the effects it asks of the HUD. It reaches its grid through a
// handle, so a delayed effect of a destroyed card does nothing.
class BingoGirdNode final : public GirdNode {
public:
    static constexpr std::string_view m_SmallToolsName = "samllTool";
    static constexpr std::string_view m_BingGoEffectName = "BingoEffect";

    BingoGirdNode() = default;
    BingoGirdNode(int h, int v, Vector3 position);

    engine::Ref<engine::Object> girdItem;
    int number = -1;
    ItemType itemType = ItemType::None;
    ItemState itemState = ItemState::UnSelected;
    int useTimesForBingoShape = 0;
    engine::Ref<engine::Object> text;
    engine::Ref<engine::Object> seleced;
    float ShowShakeAnimationTime = 1;
    // The rewards were credited; a cell pays once, whatever daubs it again.
    bool rewarded = false;
    engine::Ref<BingoTimeGird> grid;
    int cellIndex = -1;

    void InitItem(engine::Object* item);
    void SetNumber(int num);
    void SetNodeSelectd(bool isShow, bool isDoSelectDefatThing, bool isShowSmallToolsAnimation);
    void DoSelectNodeDefatThing();
    void DoRealNodeSelectd(bool isShow, bool isDoSelectDefatThing, bool IsShowAnimation);
    void PlaySoundByType() const;
    void DoDeflatUIAnimation(bool IsShowAnimation);
    engine::Object* SetNodeItemType(ItemType type, bool isCreateObj);
    void ShowSelectMoveAnimation(engine::Vector2 startPos, float time);

    // Where the cell's picture stands in the world (its lattice position without one).
    engine::Vector2 WorldPosition() const;
    bool IsSelected() const { return itemState == ItemState::Selected; }
    // The daub sound of an item; empty for items that play none.
    static std::string_view DaubSound(ItemType type);

private:
    void CreditDiamond();
    void FlyDiamond(engine::Vector2 start, int slot) const;
    void HideChild(std::string_view name) const;
};

} // namespace BingoTime
