/*
 * Turns a daub of one card cell into credited rewards and timed effects. SetNodeSelectd is the way
 * in: it sets the state, credits the round's counters through DoSelectNodeDefatThing the first
 * time it is asked to pay, then lets DoRealNodeSelectd swap the number for the mark and schedule
 * the flights. Credits are made at once, while the flights start half a second later. Delayed
 * steps go through AfterOnCell, which finds the cell again by grid and index. SetNodeItemType
 * changes the item and its icon, up to BingoEffect, the look of a cell in a finished line.
 */
#include "bingo/card/BingoGirdNode.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "bingo/card/BingoTimeGird.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/data/Saturating.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace BingoTime {

namespace {

constexpr double effectDelay = 0.5;
// This delay and the next count from the moment the first effect runs, so a Bingo item's icon
// flies 0.5 s after the daub, its XP at 0.7 s, and the cell becomes BingoEffect at 2.0 s.
constexpr double secondEffectDelay = 0.2;
constexpr double bingoEffectDelay = 1.5;
constexpr int xpPlain = 1;
constexpr int xpItem = 20;
constexpr int coinItem = 100;

// Runs `step` on the cell later, while its card still lives.
template <class Step> void AfterOnCell(const BingoGirdNode& node, double seconds, Step step) {
    // The cell's picture owns the callback, so a cell without a picture schedules nothing.
    engine::Object* owner = node.girdItem.Get();
    if (owner == nullptr) {
        return;
    }
    // Keeps a handle and an index instead of the node's address, which could dangle once the card
    // is gone.
    const engine::Ref<BingoTimeGird> grid = node.grid;
    const int index = node.cellIndex;
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(owner,
                                    [grid, index, step] {
                                        if (BingoTimeGird* g = grid.Get()) {
                                            if (BingoGirdNode* n = g->Node(index)) {
                                                step(*n);
                                            }
                                        }
                                    }),
        seconds);
}

BingoToolUiCtrl* Hud() {
    return BingoToolUiCtrl::instance.Get();
}

void FlyXp(const BingoGirdNode& node, int count) {
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowFlyXp(node.WorldPosition(), count);
    }
}

void FlyIcon(const BingoGirdNode& node) {
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowFlayAdd(node.WorldPosition(), hud->GetFlyPreFabByItemType(node.itemType), "");
    }
}

} // namespace

BingoGirdNode::BingoGirdNode(int h, int v, Vector3 position) {
    hori = static_cast<std::uint8_t>(h);
    vert = static_cast<std::uint8_t>(v);
    pos = position;
}

// A null item, or one without these children, leaves the handles empty, and the other methods then
// skip that part of the picture.
void BingoGirdNode::InitItem(engine::Object* item) {
    girdItem = engine::Ref<engine::Object>(item);
    engine::Object* label = item != nullptr ? item->Find("Text") : nullptr;
    engine::Object* mark = item != nullptr ? item->Find("Selectd") : nullptr;
    text = engine::Ref<engine::Object>(label);
    seleced = engine::Ref<engine::Object>(mark);
    if (label != nullptr) {
        label->SetActive(true);
    }
    if (mark != nullptr) {
        mark->SetActive(false);
    }
}

void BingoGirdNode::SetNumber(int num) {
    number = num;
    if (engine::Object* label = text.Get()) {
        if (auto* shown = label->GetComponent<engine::Text>()) {
            shown->SetText(std::to_string(num));
        }
    }
}

engine::Vector2 BingoGirdNode::WorldPosition() const {
    if (engine::Object* item = girdItem.Get()) {
        return item->WorldPosition();
    }
    return {pos.x, pos.y};
}

// A cell can be Selected without a mark or a reward: the card reserves one with all three flags
// false while an auto-select icon flies. The early return therefore asks for all three signs of a
// finished daub, and the later paying call still gets through to show the mark and credit the
// item.
void BingoGirdNode::SetNodeSelectd(bool isShow, bool isDoSelectDefatThing, bool isShowSmallToolsAnimation) {
    const bool markShowing = seleced && seleced->ActiveSelf();
    if (IsSelected() && markShowing && rewarded) {
        return;
    }
    itemState = ItemState::Selected;
    const bool pay = isDoSelectDefatThing && !rewarded;
    if (pay) {
        // Set before the credits, since they reach into the round, and a daub coming back to this
        // cell from there must find it paid.
        rewarded = true;
        DoSelectNodeDefatThing();
    }
    // Passes pay and not the caller's flag, so a repeated daub can show the mark but plays no
    // effects.
    DoRealNodeSelectd(isShow, pay, isShowSmallToolsAnimation);
}

// A daub earns 20 XP on an Xp item and 1 XP otherwise, on top of the item's own reward: a Coin
// cell gives 1 XP and 100 coins. Types without a case, such as Bingo, earn just the XP here; the
// card counts their bingo. AddTime and AddBall_1 need a round and add nothing more without one.
void BingoGirdNode::DoSelectNodeDefatThing() {
    int& xp = PlayerGlobalData::getXpForNowBureau;
    xp = SaturatingAdd(xp, itemType == ItemType::Xp ? xpItem : xpPlain);
    switch (itemType) {
    case ItemType::Coin:
        PlayerGlobalData::getCoinForNowBureau =
            SaturatingAdd(*PlayerGlobalData::getCoinForNowBureau, std::int64_t{coinItem});
        break;
    case ItemType::Box:
        PlayerGlobalData::getBoxForNowBureau = SaturatingAdd(*PlayerGlobalData::getBoxForNowBureau, 1);
        break;
    case ItemType::ZhuanShi:
        PlayerGlobalData::getZhuanShiForNowBureau =
            SaturatingAdd(*PlayerGlobalData::getZhuanShiForNowBureau, 1);
        break;
    case ItemType::Diamond:
        CreditDiamond();
        break;
    case ItemType::AddTime:
        if (BingoGameUiCtrl* round = BingoGameUiCtrl::instance.Get()) {
            round->AddTime(10, false);
        }
        break;
    case ItemType::AddBall_1:
        if (BingoGameUiCtrl* round = BingoGameUiCtrl::instance.Get()) {
            round->ToolsAddBingoNumber(1);
        }
        break;
    default:
        break;
    }
}

void BingoGirdNode::CreditDiamond() {
    // Clamping before adding one keeps the result between 1 and the slot count whatever was
    // stored. With five slots, a stored 2 becomes 3 and flies to slot 2, while a stored 4 or 9
    // becomes 5 and wins the pool.
    const int count =
        std::clamp(PlayerDataMannager::playerGameDiamonCount(), 0, PlayerDataMannager::poolDiamondSlots - 1) +
        1;
    if (count == 1) {
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(TickText::Format(TickText::Now()));
    }
    if (count == PlayerDataMannager::poolDiamondSlots) {
        // The pool is won now and paid by the summary; the window starts over at once, so the
        // count never passes the five slots.
        PlayerDataMannager::WinPool();
        PlayerDataMannager::playerGameDiamonCount(0);
    } else {
        PlayerDataMannager::playerGameDiamonCount(count);
    }
    // Taken from the local count, because a win has just put the stored one back to 0; the winning
    // diamond still flies to the last slot.
    const int slot = count - 1;
    AfterOnCell(*this, effectDelay,
                [slot](BingoGirdNode& node) { node.FlyDiamond(node.WorldPosition(), slot); });
}

void BingoGirdNode::FlyDiamond(engine::Vector2 start, int slot) const {
    // Copies the position and slot and asks for the HUD again when run, so the callback needs
    // nothing from the cell if the tip holds it for a while.
    const auto fly = [start, slot] {
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowFlyDiamon(start, slot);
            SoundManager::instance().PlayBingoSound(SoundType::gem_move);
        }
    };
    BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance.Get();
    // The first diamond's flight is handed to the pool tip as a callback; the other slots, or a
    // missing overlay, fly at once.
    if (slot == 0 && overlay != nullptr) {
        overlay->ShowBoundPoolTip(engine::Callback<>::Closure(Hud(), fly));
        return;
    }
    fly();
}

void BingoGirdNode::DoRealNodeSelectd(bool isShow, bool isDoSelectDefatThing, bool IsShowAnimation) {
    // A BingoEffect cell had its number and mark hidden to make way for the effect, so the mark
    // must not come back.
    if (isShow && itemType != ItemType::BingoEffect) {
        if (engine::Object* label = text.Get()) {
            label->SetActive(false);
        }
        if (engine::Object* mark = seleced.Get()) {
            mark->SetActive(true);
        }
    }
    if (isDoSelectDefatThing) {
        AfterOnCell(*this, effectDelay,
                    [IsShowAnimation](BingoGirdNode& node) { node.DoDeflatUIAnimation(IsShowAnimation); });
    }
}

std::string_view BingoGirdNode::DaubSound(ItemType type) {
    switch (type) {
    case ItemType::None:
        return SoundType::daub;
    case ItemType::Coin:
        return SoundType::daub_coin;
    case ItemType::Xp:
        return SoundType::daub_xp;
    case ItemType::Diamond:
    case ItemType::ZhuanShi:
        return SoundType::daub_events;
    case ItemType::AddTime:
        return SoundType::add_time;
    case ItemType::Box:
        return SoundType::daub_chest;
    default:
        return {};
    }
}

void BingoGirdNode::PlaySoundByType() const {
    if (const std::string_view sound = DaubSound(itemType); !sound.empty()) {
        SoundManager::instance().PlayBingoSound(sound);
    }
}

// Reads itemType when it runs, not when the cell was daubed. A cell that a finished line has
// turned into BingoEffect in the meantime takes the default branch and flies plain XP.
void BingoGirdNode::DoDeflatUIAnimation(bool IsShowAnimation) {
    if (IsShowAnimation) {
        switch (itemType) {
        case ItemType::None:
            FlyXp(*this, xpPlain);
            break;
        case ItemType::Coin:
            FlyIcon(*this);
            AfterOnCell(*this, secondEffectDelay, [](BingoGirdNode& node) {
                if (BingoToolUiCtrl* hud = Hud()) {
                    hud->ShowFlyCoin(node.WorldPosition(), coinItem);
                }
            });
            break;
        case ItemType::Xp:
            FlyIcon(*this);
            AfterOnCell(*this, secondEffectDelay, [](BingoGirdNode& node) { FlyXp(node, xpItem); });
            break;
        case ItemType::Bingo:
            FlyIcon(*this);
            AfterOnCell(*this, secondEffectDelay, [](BingoGirdNode& node) { FlyXp(node, xpPlain); });
            AfterOnCell(*this, bingoEffectDelay,
                        [](BingoGirdNode& node) { node.SetNodeItemType(ItemType::BingoEffect, true); });
            break;
        case ItemType::AddTime:
        case ItemType::ZhuanShi:
        case ItemType::Box:
            FlyIcon(*this);
            AfterOnCell(*this, secondEffectDelay, [](BingoGirdNode& node) { FlyXp(node, xpPlain); });
            break;
        default:
            AfterOnCell(*this, secondEffectDelay, [](BingoGirdNode& node) { FlyXp(node, xpPlain); });
            break;
        }
    }
    // This step and the next stand outside the animation test, so a daub without flights still
    // shows the ten seconds and clears its item icon.
    if (itemType == ItemType::AddTime) {
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowTimeAddEffect(10);
        }
    }
    if (itemType != ItemType::None) {
        HideChild(m_SmallToolsName);
    }
}

// The child is found by name under the cell's picture, so an icon still flying in the HUD's layer
// is not reached.
void BingoGirdNode::HideChild(std::string_view name) const {
    if (engine::Object* item = girdItem.Get()) {
        if (engine::Object* child = item->Find(name)) {
            child->SetActive(false);
        }
    }
}

engine::Object* BingoGirdNode::SetNodeItemType(ItemType type, bool isCreateObj) {
    const ItemType old = itemType;
    // AutoSelect1 is never stored: the cell keeps its own type, so the daub pays for the item
    // already there. An icon is still made for it below.
    if (type != ItemType::AutoSelect1) {
        itemType = type;
    }
    if (!isCreateObj) {
        return nullptr;
    }
    BingoToolUiCtrl* hud = Hud();
    engine::Object* source = hud != nullptr ? hud->GetFlyPreFabByItemType(type) : nullptr;
    if (type == ItemType::BingoEffect) {
        // A cell shared by two finished lines is asked twice; the old type stops a second effect
        // picture from stacking on the first.
        if (old == ItemType::BingoEffect) {
            return nullptr;
        }
        if (engine::Object* mark = seleced.Get()) {
            mark->SetActive(false);
        }
        if (engine::Object* label = text.Get()) {
            label->SetActive(false);
        }
        HideChild(m_SmallToolsName);
    }
    engine::Object* item = girdItem.Get();
    // The type has changed by now even if no icon can be made, so a null result is no refusal. A
    // source also proves that hud is not null for the copy.
    if (source == nullptr || item == nullptr) {
        return nullptr;
    }
    engine::Object* icon = hud->CopyPattern(*source, *item);
    if (icon == nullptr) {
        return nullptr;
    }
    icon->SetName(std::string(type == ItemType::BingoEffect ? m_BingGoEffectName : m_SmallToolsName));
    icon->SetActive(true);
    icon->SetAsFirstSibling();
    icon->SetLocalPosition({0, 0});
    return icon;
}

// Serves daubs made with isShow false, which leave the mark hidden: it flies in from startPos, and
// the number stays visible until it lands.
void BingoGirdNode::ShowSelectMoveAnimation(engine::Vector2 startPos, float time) {
    engine::Object* mark = seleced.Get();
    engine::Object* item = girdItem.Get();
    if (mark == nullptr || item == nullptr) {
        return;
    }
    mark->SetWorldPosition(startPos);
    mark->SetActive(true);
    engine::Tween::Move(mark, item->WorldPosition(), time);
    AfterOnCell(*this, time, [](BingoGirdNode& node) {
        if (engine::Object* label = node.text.Get()) {
            label->SetActive(false);
        }
    });
}

} // namespace BingoTime
