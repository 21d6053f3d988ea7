/*
 * Runs one card of the round, from dealing its numbers to counting its bingos. Start schedules
 * InitGame, which builds the grid before it writes numbers into the cells. Taps, auto-selects and
 * the rocket daub cells and then meet in CheckBingoAndDoThing, which compares finished lines plus
 * used Bingo items with m_BingoCount, the count last reached. Callers that credit a Bingo item
 * themselves raise m_BingoCount and m_UseBingoToolCount together before that check. Auto-selects
 * wait in m_PendingAutoSelects under an id, so they can be made early and their later callbacks
 * find nothing to do.
 */
#include "bingo/card/BingoTimeGamePanelCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/CommonTools.h"
#include "app/util/SchudleManger.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace BingoTime {

namespace {

constexpr double initDelay = 0.1;
constexpr double tapLockSeconds = 2;
// Serves as the flight time given to the overlay and as the delay before the recount. The two must
// stay equal, as an earlier recount would miss cells the rocket has yet to daub.
constexpr double rocketSeconds = 3;
constexpr float rocketEndHeight = 620;
constexpr double autoSelectOneLinger = 0.2;

BingoToolUiCtrl* Hud() {
    return BingoToolUiCtrl::instance.Get();
}

BingoGameUiCtrl* Round() {
    return BingoGameUiCtrl::instance.Get();
}

// Accepts null because SetNodeItemType may make no icon and UseTools passes its result on
// unchecked.
void Tint(engine::Object* icon, engine::Color color) {
    if (icon == nullptr) {
        return;
    }
    for (auto* image : icon->GetComponentsInChildren<engine::Image>(true)) {
        image->color = color;
    }
}

template <class T> T* PickUniform(const std::vector<T*>& from) {
    if (from.empty()) {
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: with three entries it must give 0, 1 or 2.
    return from[static_cast<std::size_t>(engine::Random::Default().Range(0, static_cast<int>(from.size())))];
}

} // namespace

void BingoTimeGamePanelCtrl::Awake() {
    engine::Object* grid = engine::RequireChild(Owner(), "Grid");
    if (grid != nullptr) {
        auto* component = grid->GetOrAddComponent<BingoTimeGird>();
        component->onClickBingTimeGird =
            engine::Callback<int, int>::Bind(this, &BingoTimeGamePanelCtrl::OnClickGrid);
        component->mPanelCtrl = engine::Ref<BingoTimeGamePanelCtrl>(this);
        m_Gird = engine::Ref<BingoTimeGird>(component);
    }
    m_BingoTipsParent = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Buttons"));
}

void BingoTimeGamePanelCtrl::Start() {
    ShowBingoTip(0);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeGamePanelCtrl::InitGame),
                                      initDelay);
}

const std::vector<BingoTimeGamePanelCtrl::Line>& BingoTimeGamePanelCtrl::bingoShape() {
    if (m_BingoShape.empty()) {
        m_BingoShape.assign(BingoTimeGird::Lines().begin(), BingoTimeGird::Lines().end());
    }
    return m_BingoShape;
}

void BingoTimeGamePanelCtrl::InitGame() {
    BingoTimeGird* grid = m_Gird.Get();
    if (grid == nullptr) {
        return;
    }
    grid->InitGird(m_GirdHiroCount + 1, m_GirdVertCount + 1);
    CreateUseNumbers();
    grid->InitGridNumber(m_PanelNumber);
}

void BingoTimeGamePanelCtrl::CreateUseNumbers() {
    m_PanelNumber = DealNumbers();
    // Starts as a copy of the dealt numbers and shrinks as cells are daubed, while m_PanelNumber
    // stays whole for lookups by cell.
    m_PanelDontUseNumbers = m_PanelNumber;
}

std::vector<int> BingoTimeGamePanelCtrl::DealNumbers() {
    std::vector<int> numbers;
    for (int c = 0; c < BingoTimeGird::cellsPerSide; ++c) {
        // Group c asks for five numbers with the bounds 15c + 1 and 15c + 16. For c = 2 these are
        // 31 and 46, and the five numbers land at indexes 10 to 14.
        for (int n : PlayerDataMannager::CreateNumbersForRange(15 * c + 1, 15 * c + 16, 5, true)) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

int BingoTimeGamePanelCtrl::GetNumber(int h, int v) const {
    const int index = BingoTimeGird::Index(h, v);
    if (index < 0 || index >= static_cast<int>(m_PanelNumber.size())) {
        return -1;
    }
    return m_PanelNumber[static_cast<std::size_t>(index)];
}

// A number that is already gone is ignored, which the rocket's recount needs, as it goes over
// cells whose numbers were removed at an earlier daub.
void BingoTimeGamePanelCtrl::RemoveDontUseNumber(int number) {
    if (const auto it = std::ranges::find(m_PanelDontUseNumbers, number); it != m_PanelDontUseNumbers.end()) {
        m_PanelDontUseNumbers.erase(it);
    }
}

void BingoTimeGamePanelCtrl::OprationCenter() {
    BingoTimeGird* grid = m_Gird.Get();
    BingoGirdNode* centre = grid != nullptr ? grid->Node(BingoTimeGird::centreIndex) : nullptr;
    if (centre == nullptr) {
        return;
    }
    RemoveDontUseNumber(centre->number);
    // Cards from PanalId 3 up show the mark at once. The others daub with isShow false, which
    // leaves the mark to the flight from the HUD. Both ways pay the cell, with no called ball
    // needed.
    if (PanalId >= 3) {
        centre->SetNodeSelectd(true, true, true);
        return;
    }
    centre->SetNodeSelectd(false, true, true);
    if (BingoToolUiCtrl* hud = Hud()) {
        centre->ShowSelectMoveAnimation(hud->SelecdMoveStartPosition(),
                                        PlayerDataMannager::gameStartFlyObjUseTime);
    }
}

void BingoTimeGamePanelCtrl::CreateSmallTools() {
    for (const ItemType type : {ItemType::Coin, ItemType::Xp}) {
        // An odd k gives two items and an even one gives one: a random value of 0.23 makes k = 3
        // and two items, 0.37 makes k = 4 and one. Coin and Xp draw separately.
        const int k = static_cast<int>(std::ceil(10.0f * engine::Random::Default().Value()));
        const int count = k % 2 == 1 ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            RealCreateSmallTools(type, PanalId < 3);
        }
    }
}

// Picks among cells that are neither daubed nor holding an item, so items never share a cell; with
// no such cell left, nothing is placed.
void BingoTimeGamePanelCtrl::RealCreateSmallTools(ItemType type, bool isShowAnimation) {
    BingoGirdNode* cell = GetUnSelecAndUNUseGridNode();
    if (cell == nullptr) {
        return;
    }
    engine::Object* icon = cell->SetNodeItemType(type, true);
    if (icon == nullptr) {
        return;
    }
    if (!isShowAnimation) {
        Tint(icon, PlayerDataMannager::ToolsOnGirdColor);
        return;
    }
    const BingoTimeGird* grid = m_Gird.Get();
    // The icon starts a fifth of the grid's height above its cell, 100 units for a grid 500 high,
    // and drops into place while its colour goes from white to the resting tint.
    icon->SetLocalPosition({0, grid != nullptr ? grid->Owner().RectSize().y / 5 : 0});
    Tint(icon, engine::Color::White());
    engine::Tween::LocalMove(icon, {0, 0}, PlayerDataMannager::gameStartFlyObjUseTime);
    for (auto* image : icon->GetComponentsInChildren<engine::Image>(true)) {
        engine::Tween::ColorTo(image, PlayerDataMannager::ToolsOnGirdColor,
                               PlayerDataMannager::gameStartFlyObjUseTime);
    }
}

// False without a round, so no HUD effect plays then. OnClickGrid differs on purpose of its own
// test: there a missing round does not block taps.
bool BingoTimeGamePanelCtrl::IsOnShownPage() const {
    const BingoGameUiCtrl* round = Round();
    return round != nullptr && round->IsPanelOnShownPage(PanalId);
}

void BingoTimeGamePanelCtrl::OnClickGrid(int hori, int vert) {
    const BingoGameUiCtrl* round = Round();
    // A card on another page lies outside the view, over the buttons, and cannot be seen: its
    // cells take no taps, and no card takes any while the pages move.
    if (PlayerDataMannager::gameState != GameState::PlayIng || !m_PanelCanOpretion ||
        onSelectNumber.IsEmpty() ||
        (round != nullptr && (round->IsChangingPage() || !round->IsPanelOnShownPage(PanalId)))) {
        return;
    }
    BingoTimeGird* grid = m_Gird.Get();
    BingoGirdNode* cell = grid != nullptr ? grid->GetNode(hori, vert) : nullptr;
    if (cell == nullptr) {
        return;
    }
    const int number = GetNumber(hori, vert);
    bool accepted = false;
    // The listener answers through accepted, which it gets by reference. If it stays false, the
    // number shakes and the card's state is left as it was.
    onSelectNumber.Invoke(number, accepted);
    if (!accepted) {
        if (engine::Object* label = cell->text.Get()) {
            engine::Tween::ShakeRotation(label, 0.5f, 10);
        }
        return;
    }
    // Must come before the bingo check, which can turn the cell into BingoEffect, a type without a
    // daub sound.
    cell->PlaySoundByType();
    grid->SetGridSelecd(hori, vert);
    RemoveDontUseNumber(number);
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowBunsAddCoinEffect(5);
    }
    CheckBingoAndDoThing(cell);
}

// Only the tap passes a node, and its Bingo item is added here, after old is read, so the item is
// announced by itself: with one line done and no new one, 1 + 1 = 2 beats the old 1. Auto-select
// and the rocket raise both counts beforehand and pass null, so for them it takes a new line to
// get past the test.
void BingoTimeGamePanelCtrl::CheckBingoAndDoThing(BingoGirdNode* nowSelectNode) {
    const std::vector<Line> complete = GetBingShapeByState(ItemState::Selected);
    const int old = m_BingoCount;
    if (nowSelectNode != nullptr && nowSelectNode->itemType == ItemType::Bingo) {
        ++m_UseBingoToolCount;
    }
    const int count = static_cast<int>(complete.size()) + m_UseBingoToolCount;
    if (count == 0 || count <= old) {
        return;
    }
    // Stored before DoGameOver, since ending the round can make waiting auto-selects and lead back
    // here; an old count would announce the same bingos again.
    m_BingoCount = count;
    ShowBingoEffect(count, old < 4);
    // Bingo items are taken out of the count again, so a blackout needs the lines themselves.
    if (count - m_UseBingoToolCount >= BingoTimeGird::lineCount) {
        PlayerDataMannager::UserIsGetBigJiangDiao = true;
        if (BingoGameUiCtrl* round = Round()) {
            round->DoGameOver(true);
        }
    }
    BingoTimeGird* grid = m_Gird.Get();
    // Goes over all finished lines, old ones included, because SetNodeItemType ignores cells that
    // already show the effect.
    for (const Line& line : complete) {
        for (int index : line) {
            if (BingoGirdNode* cell = grid != nullptr ? grid->Node(index) : nullptr) {
                cell->SetNodeItemType(ItemType::BingoEffect, true);
            }
        }
    }
}

// Chooses tip, HUD effect and sound for a new count. A count of 3 gives 3 for all three. A jump
// from 3 to 5 is big: tip 4, effect 5, sound 4. A step from 5 to 6 is not: tip -1 and effect 0
// mean none, and the sound is 1. A blackout replaces the sound digit with 0 but leaves the tip and
// effect as chosen.
BingoTimeGamePanelCtrl::BingoEffectPlan
BingoTimeGamePanelCtrl::PlanBingoEffect(int bingoCount, int useBingoToolCount, bool needShowBigEffect) {
    const bool big = needShowBigEffect && bingoCount >= 5;
    BingoEffectPlan plan;
    plan.tip = big ? 4 : (bingoCount <= 4 ? bingoCount : -1);
    plan.hudEffect = bingoCount <= 4 ? bingoCount : (big ? 5 : 0);
    if (bingoCount - useBingoToolCount >= BingoTimeGird::lineCount) {
        plan.soundDigit = 0;
    } else {
        plan.soundDigit = big ? 4 : (bingoCount <= 4 ? bingoCount : 1);
    }
    return plan;
}

void BingoTimeGamePanelCtrl::ShowBingoEffect(int bingoCount, bool needShowBigEffect) {
    const BingoEffectPlan plan = PlanBingoEffect(bingoCount, m_UseBingoToolCount, needShowBigEffect);
    if (plan.tip >= 0) {
        ShowBingoTip(plan.tip);
    }
    // A card out of view still changes its tip and plays its sound, but gets neither the HUD
    // effect nor the tap lock that goes with it.
    if (plan.hudEffect > 0 && IsOnShownPage()) {
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowBingoEffect(Owner().WorldPosition(), plan.hudEffect);
        }
        m_PanelCanOpretion = false;
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeGamePanelCtrl::UnlockTaps),
                                          tapLockSeconds);
    }
    if (plan.soundDigit == 0) {
        SoundManager::instance().PlayBingoSound(SoundType::blackout);
    } else {
        SoundManager::instance().PlayBingoSound(std::string(SoundType::bingo) +
                                                std::to_string(plan.soundDigit));
    }
}

void BingoTimeGamePanelCtrl::UnlockTaps() {
    m_PanelCanOpretion = true;
}

// An index without a child leaves the current tip showing instead of hiding them all, so a card
// keeps its last tip.
void BingoTimeGamePanelCtrl::ShowBingoTip(int index) {
    engine::Object* tips = m_BingoTipsParent.Get();
    if (tips == nullptr || index < 0 || index >= static_cast<int>(tips->ChildCount())) {
        return;
    }
    for (std::size_t i = 0; i < tips->ChildCount(); ++i) {
        tips->Child(i)->SetActive(static_cast<int>(i) == index);
    }
}

// Asked for any state but Selected, it returns the lines that still lack a daub. A missing cell
// counts as undaubed, and a card without cells gives no lines for either kind of request.
std::vector<BingoTimeGamePanelCtrl::Line> BingoTimeGamePanelCtrl::GetBingShapeByState(ItemState state) {
    std::vector<Line> found;
    BingoTimeGird* grid = m_Gird.Get();
    if (grid == nullptr || grid->allNewGirdNodes().empty()) {
        return found;
    }
    for (const Line& line : bingoShape()) {
        const bool complete = std::ranges::all_of(line, [grid](int index) {
            const BingoGirdNode* cell = grid->Node(index);
            return cell != nullptr && cell->IsSelected();
        });
        if (complete == (state == ItemState::Selected)) {
            found.push_back(line);
        }
    }
    return found;
}

// The pointers lead into the grid's own cells, so they are for immediate use; work that waits
// keeps a cellIndex and looks the cell up again.
std::vector<BingoGirdNode*> BingoTimeGamePanelCtrl::GetAllUnSelectGridNodes() {
    std::vector<BingoGirdNode*> cells;
    if (BingoTimeGird* grid = m_Gird.Get()) {
        for (BingoGirdNode& cell : grid->allNewGirdNodes()) {
            if (!cell.IsSelected()) {
                cells.push_back(&cell);
            }
        }
    }
    return cells;
}

BingoGirdNode* BingoTimeGamePanelCtrl::GetUnSelectGridNode() {
    return PickUniform(GetAllUnSelectGridNodes());
}

BingoGirdNode* BingoTimeGamePanelCtrl::GetUnSelecAndUNUseGridNode() {
    std::vector<BingoGirdNode*> cells = GetAllUnSelectGridNodes();
    std::erase_if(cells, [](const BingoGirdNode* cell) { return cell->itemType != ItemType::None; });
    return PickUniform(cells);
}

std::vector<BingoGirdNode*> BingoTimeGamePanelCtrl::GetNodesByType(ItemType type) {
    std::vector<BingoGirdNode*> cells;
    if (BingoTimeGird* grid = m_Gird.Get()) {
        for (BingoGirdNode& cell : grid->allNewGirdNodes()) {
            if (cell.itemType == type) {
                cells.push_back(&cell);
            }
        }
    }
    return cells;
}

std::vector<BingoGirdNode*> BingoTimeGamePanelCtrl::GetNodesByNumber(int number, bool inclueSeleced) {
    std::vector<BingoGirdNode*> cells;
    if (BingoTimeGird* grid = m_Gird.Get()) {
        for (BingoGirdNode& cell : grid->allNewGirdNodes()) {
            if (cell.number == number && (inclueSeleced || !cell.IsSelected())) {
                cells.push_back(&cell);
            }
        }
    }
    return cells;
}

// A null node means a random undaubed cell. This pick may fall on the called ball's cell, which
// PickAutoSelectCell leaves out.
void BingoTimeGamePanelCtrl::AutoSelectNode(BingoGirdNode* node, bool isShowAnimation) {
    BingoGirdNode* cell = node != nullptr ? node : GetUnSelectGridNode();
    if (cell == nullptr) {
        return;
    }
    cell->SetNodeSelectd(true, true, isShowAnimation);
    // Both counts rise, so the item alone is not announced: with one line and no items, 1 and 0
    // become 2 and 1, and the check finds 1 + 1 = 2, which is not above 2. If the daub also
    // finishes a line, 3 beats 2. The new type keeps the item from being counted again.
    if (cell->itemType == ItemType::Bingo) {
        cell->SetNodeItemType(ItemType::BingoEffect, true);
        ++m_BingoCount;
        ++m_UseBingoToolCount;
    }
    RemoveDontUseNumber(cell->number);
    CheckBingoAndDoThing(nullptr);
}

// Picks the unfinished line that overlaps least with other unfinished lines. Each undaubed cell
// scores the number of open lines through it, a daubed one scores 0, and the lowest sum wins. A
// line with two open cells, each on two open lines, sums to 4 and beats one with five such cells
// at 10. The result is -1 when no line is open.
int BingoTimeGamePanelCtrl::RocketLine(const std::array<bool, BingoTimeGird::cellCount>& daubed) {
    const auto& lines = BingoTimeGird::Lines();
    std::array<int, BingoTimeGird::cellCount> shared{};
    const auto isOpen = [&daubed](const Line& line) {
        return std::ranges::any_of(line, [&daubed](int i) { return !daubed[static_cast<std::size_t>(i)]; });
    };
    for (const Line& line : lines) {
        if (isOpen(line)) {
            for (int i : line) {
                if (!daubed[static_cast<std::size_t>(i)]) {
                    ++shared[static_cast<std::size_t>(i)];
                }
            }
        }
    }
    int chosen = -1;
    int best = 30;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (!isOpen(lines[l])) {
            continue;
        }
        int sum = 0;
        for (int i : lines[l]) {
            sum += shared[static_cast<std::size_t>(i)];
        }
        // The strict comparison keeps the earliest of equal lines, and a sum of 30 or more is
        // never chosen.
        if (sum < best) {
            best = sum;
            chosen = static_cast<int>(l);
        }
    }
    return chosen;
}

// Counts above 4 fold into two results: the full line count for a blackout made of lines alone,
// else 4. Seven bingos short of a blackout thus give 4.
int BingoTimeGamePanelCtrl::RoundTotal(int bingoCount, int useBingoToolCount) {
    if (bingoCount <= 4) {
        return bingoCount;
    }
    return bingoCount - useBingoToolCount >= BingoTimeGird::lineCount ? BingoTimeGird::lineCount : 4;
}

// Half the card's layout height is turned into world units before it is subtracted: a height of
// 400 at a rate of 0.01 puts the point 2 units below the card's position.
engine::Vector2 BingoTimeGamePanelCtrl::CardBottom() const {
    const engine::Vector2 at = Owner().WorldPosition();
    return {at.x, at.y - 0.5f * Owner().RectSize().y * PlayerDataMannager::localToWroldRate.y};
}

void BingoTimeGamePanelCtrl::UseHuoJian(bool isShowAnimation) {
    BingoTimeGird* grid = m_Gird.Get();
    // RocketLine reads a fixed array with one entry per cell, so a card that is not fully built is
    // left alone.
    if (grid == nullptr || grid->allNewGirdNodes().size() != BingoTimeGird::cellCount) {
        return;
    }
    std::array<bool, BingoTimeGird::cellCount> daubed{};
    for (const BingoGirdNode& cell : grid->allNewGirdNodes()) {
        daubed[static_cast<std::size_t>(cell.cellIndex)] = cell.IsSelected();
    }
    const int lineIndex = RocketLine(daubed);
    if (lineIndex < 0) {
        return;
    }
    const Line& line = BingoTimeGird::Lines()[static_cast<std::size_t>(lineIndex)];
    // Only Bingo items the rocket itself daubs count; a daubed one was counted when it was daubed.
    int bonus = 0;
    for (int index : line) {
        const BingoGirdNode* cell = grid->Node(index);
        if (!daubed[static_cast<std::size_t>(index)] && cell->itemType == ItemType::Bingo) {
            ++bonus;
        }
    }
    // Raised before the daubs so that the later check reports the new line. With two lines and one
    // Bingo item in the rocket's path, m_BingoCount goes from 2 to 3; after the daubs three lines
    // and one item make 4, which is announced once.
    m_BingoCount += bonus;
    m_UseBingoToolCount += bonus;
    BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance.Get();
    if (isShowAnimation && overlay != nullptr) {
        const engine::Vector2 start = CardBottom();
        // This branch daubs nothing itself: the overlay gets the card and the line, and the
        // counting waits until the flight is over. The target keeps the start's x, so the rocket
        // flies straight up.
        overlay->ShowHuoJianAnimation(
            start, {start.x, rocketEndHeight * PlayerDataMannager::localToWroldRate.y},
            static_cast<float>(rocketSeconds), engine::Ref<BingoTimeGamePanelCtrl>(this), line);
        SchudleManger::instance().Schudle(
            engine::Callback<>::Bind(this, &BingoTimeGamePanelCtrl::RecountAfterRocket), rocketSeconds);
        return;
    }
    {
        // The sweep object lives for the daubs alone; the braces end it before the bingo check.
        const BingoGameUiCtrl::RocketSweep sweep;
        for (int index : line) {
            grid->Node(index)->SetNodeSelectd(true, true, true);
            RemoveDontUseNumber(grid->Node(index)->number);
        }
    }
    CheckBingoAndDoThing(nullptr);
}

// Goes over all daubed cells, not just the rocket's line, so it needs no record of what the flight
// daubed.
void BingoTimeGamePanelCtrl::RecountAfterRocket() {
    if (BingoTimeGird* grid = m_Gird.Get()) {
        for (const BingoGirdNode& cell : grid->allNewGirdNodes()) {
            if (cell.IsSelected()) {
                RemoveDontUseNumber(cell.number);
            }
        }
    }
    CheckBingoAndDoThing(nullptr);
}

std::vector<engine::Vector2> BingoTimeGamePanelCtrl::GetGuidePos() {
    std::vector<engine::Vector2> positions;
    if (BingoTimeGird* grid = m_Gird.Get()) {
        // These are the five cells of the third dealt group, given from last to first.
        for (int index : {14, 13, 12, 11, 10}) {
            if (const BingoGirdNode* cell = grid->Node(index)) {
                positions.push_back(cell->WorldPosition());
            }
        }
    }
    return positions;
}

// True when daubing this cell would finish a line. For an undaubed cell, an open count of 1 means
// the cell itself is the last one missing, as with four of five daubed; at 2 another cell is still
// needed.
bool BingoTimeGamePanelCtrl::CheckNodeIsBingoKey(const BingoGirdNode* node) {
    BingoTimeGird* grid = m_Gird.Get();
    if (node == nullptr || grid == nullptr) {
        return false;
    }
    for (const Line& line : bingoShape()) {
        if (std::ranges::find(line, node->cellIndex) == line.end()) {
            continue;
        }
        const auto open = std::ranges::count_if(line, [grid](int index) {
            const BingoGirdNode* cell = grid->Node(index);
            return cell != nullptr && !cell->IsSelected();
        });
        if (open <= 1) {
            return true;
        }
    }
    return false;
}

// addedNumber tells whether this tool use put the number into the list. If it was there before,
// whoever added it must take it out, so it stays.
void BingoTimeGamePanelCtrl::ReleaseNumber(int number, bool addedNumber) const {
    if (!addedNumber) {
        return;
    }
    if (BingoGameUiCtrl* round = Round()) {
        if (const auto it = std::ranges::find(round->cantUseNumbers, number);
            it != round->cantUseNumbers.end()) {
            round->cantUseNumbers.erase(it);
        }
    }
}

// False means that no cell was free. True does not promise an icon, since a tool may be placed
// without one.
bool BingoTimeGamePanelCtrl::UseTools(ItemType type, BingoGirdNode* node, bool isShowAnimation) {
    BingoGirdNode* cell = node != nullptr ? node : GetUnSelecAndUNUseGridNode();
    if (cell == nullptr) {
        return false;
    }
    // AutoSelect1 changes no item type, so without a flight there is nothing to place.
    if (type == ItemType::AutoSelect1 && !isShowAnimation) {
        return true;
    }
    bool added = false;
    if (BingoGameUiCtrl* round = Round(); round != nullptr) {
        if (std::ranges::find(round->cantUseNumbers, cell->number) == round->cantUseNumbers.end()) {
            round->cantUseNumbers.push_back(cell->number);
            added = true;
        }
    }
    engine::Object* icon = cell->SetNodeItemType(type, true);
    BingoToolUiCtrl* hud = Hud();
    // With no flight possible or wanted, the item takes its resting tint and the number is given
    // back at once instead of at landing.
    if (!isShowAnimation || icon == nullptr || hud == nullptr || hud->TempObjParent() == nullptr) {
        Tint(icon, PlayerDataMannager::ToolsOnGirdColor);
        ReleaseNumber(cell->number, added);
        return true;
    }
    // The icon moves to the HUD's layer to fly in from the power coin. LandToolIcon hangs it back
    // under the cell, where the daub's clean-up can find it by name.
    icon->SetParent(hud->TempObjParent(), true);
    icon->SetWorldPosition(hud->PowerCoinPosition());
    engine::Tween::Move(icon, cell->WorldPosition(), PlayerDataMannager::gameStartFlyObjUseTime);
    const int index = cell->cellIndex;
    // A handle, because the icon may be destroyed during the flight.
    const engine::Ref<engine::Object> flying(icon);
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(
            this, [this, index, type, flying, added] { LandToolIcon(index, type, flying, added); }),
        PlayerDataMannager::gameStartFlyObjUseTime);
    return true;
}

void BingoTimeGamePanelCtrl::LandToolIcon(int cellIndex, ItemType type, engine::Ref<engine::Object> icon,
                                          bool addedNumber) {
    BingoTimeGird* grid = m_Gird.Get();
    BingoGirdNode* cell = grid != nullptr ? grid->Node(cellIndex) : nullptr;
    if (cell == nullptr) {
        return;
    }
    engine::Object* item = cell->girdItem.Get();
    // Only the picture depends on the icon; the number below is released even if the icon is gone.
    if (engine::Object* landed = icon.Get(); landed != nullptr && item != nullptr) {
        landed->SetParent(item, false);
        landed->SetAsFirstSibling();
        landed->SetLocalPosition({0, 0});
        Tint(landed, PlayerDataMannager::ToolsOnGirdColor);
        // AutoSelect1 leaves no item on the cell, so its icon is removed shortly after landing.
        if (type == ItemType::AutoSelect1) {
            SchudleManger::instance().MustExecuteSchudle(
                engine::Callback<>::Closure(this,
                                            [icon] {
                                                if (engine::Object* gone = icon.Get()) {
                                                    gone->GetScene().Destroy(gone);
                                                }
                                            }),
                autoSelectOneLinger);
        }
    }
    ReleaseNumber(cell->number, addedNumber);
}

void BingoTimeGamePanelCtrl::AutoDeleaySelect(ItemType autoSelectType, float deleay, BingoGirdNode* node,
                                              bool isShowAnimation) {
    const int id = m_NextAutoSelectId++;
    // An index of -1 marks a request without a cell: it is chosen when the delay is over, from the
    // cells open at that time.
    m_PendingAutoSelects[id] = {autoSelectType, node != nullptr ? node->cellIndex : -1, isShowAnimation};
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [this, id] { RunAutoSelect(id); }), deleay);
}

BingoGirdNode* BingoTimeGamePanelCtrl::PickAutoSelectCell() {
    std::vector<BingoGirdNode*> open = GetAllUnSelectGridNodes();
    // The called ball's cell is the player's to daub.
    if (const BingoGameUiCtrl* round = Round()) {
        std::erase_if(open, [round](const BingoGirdNode* c) { return c->number == round->currentNumber; });
    }
    if (open.empty()) {
        return nullptr;
    }
    // With fewer than five open cells any of them will do, even one that finishes a line. From
    // five up, the shuffle makes the first cell that finishes no line a random one; if there is
    // none, the pick falls back to any open cell.
    if (open.size() < 5) {
        return PickUniform(open);
    }
    CommonTools::RandomConfuseList(open, 0);
    const auto free =
        std::ranges::find_if(open, [this](const BingoGirdNode* c) { return !CheckNodeIsBingoKey(c); });
    return free != open.end() ? *free : PickUniform(open);
}

void BingoTimeGamePanelCtrl::RunAutoSelect(int id) {
    const auto pending = m_PendingAutoSelects.find(id);
    // Made already, when the round ended before its delay was over.
    if (pending == m_PendingAutoSelects.end()) {
        return;
    }
    BingoTimeGird* grid = m_Gird.Get();
    BingoGirdNode* cell = grid != nullptr ? grid->Node(pending->second.cellIndex) : nullptr;
    if (cell == nullptr) {
        cell = PickAutoSelectCell();
    }
    if (cell == nullptr) {
        m_PendingAutoSelects.erase(pending);
        return;
    }
    // A copy, because the entry may be erased before the request is used for the last time.
    const PendingAutoSelect request = pending->second;
    // Reserves the cell: Selected, but without mark or reward, so no other pick takes it while the
    // icon flies. AutoSelectNode completes the daub later.
    cell->SetNodeSelectd(false, false, false);
    UseTools(request.type, cell, request.isShowAnimation);
    if (!request.isShowAnimation) {
        // Erased before the daub, which can end the round; FinishAutoSelects would otherwise find
        // the request and make it twice.
        m_PendingAutoSelects.erase(pending);
        AutoSelectNode(cell, false);
        return;
    }
    // Remembers the choice, so that a round ending in mid-flight daubs this reserved cell and not
    // another.
    pending->second.cellIndex = cell->cellIndex;
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [this, id] { LandAutoSelect(id); }),
        PlayerDataMannager::gameStartFlyObjUseTime);
}

// A missing id means FinishAutoSelects has made the daub already. The entry goes before the daub
// here too.
void BingoTimeGamePanelCtrl::LandAutoSelect(int id) {
    const auto pending = m_PendingAutoSelects.find(id);
    if (pending == m_PendingAutoSelects.end()) {
        return;
    }
    const int index = pending->second.cellIndex;
    m_PendingAutoSelects.erase(pending);
    if (BingoTimeGird* grid = m_Gird.Get()) {
        AutoSelectNode(grid->Node(index), true);
    }
}

void BingoTimeGamePanelCtrl::FinishAutoSelects() {
    // Daubs can end the round and so come back here; each request is taken out before it is made.
    while (!m_PendingAutoSelects.empty()) {
        const auto first = m_PendingAutoSelects.begin();
        const PendingAutoSelect request = first->second;
        m_PendingAutoSelects.erase(first);
        BingoTimeGird* grid = m_Gird.Get();
        BingoGirdNode* cell = grid != nullptr ? grid->Node(request.cellIndex) : nullptr;
        // A request that has its cell, from the caller or from a flight under way, skips this and
        // is daubed directly. The others choose and reserve one now, and are dropped if no cell
        // can be picked.
        if (cell == nullptr) {
            cell = PickAutoSelectCell();
            if (cell == nullptr) {
                continue;
            }
            cell->SetNodeSelectd(false, false, false);
            UseTools(request.type, cell, false);
        }
        AutoSelectNode(cell, false);
    }
}

// Counts from the cells as they stand, so it can be ahead of m_BingoCount until the next check.
int BingoTimeGamePanelCtrl::StandingBingoCount() {
    return static_cast<int>(GetBingShapeByState(ItemState::Selected).size()) + m_UseBingoToolCount;
}

bool BingoTimeGamePanelCtrl::IsBlackout() {
    return static_cast<int>(GetBingShapeByState(ItemState::Selected).size()) >= BingoTimeGird::lineCount;
}

} // namespace BingoTime
