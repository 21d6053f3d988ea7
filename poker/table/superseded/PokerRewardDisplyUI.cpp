/*
 * Builds the paytable on screen from templates, one list of category names and one column of pays
 * per coin count, then marks the column being bet and the line that was won. InitShowStringInfo
 * has to run before InitCreateRewardGrid, because the number of names sets the cell size; the line
 * mark needs both, the names for the row and the first column for its height. Clicking a column
 * stores that many coins and refreshes the bottom bar. The table's spin events block that choice
 * from the deal to the end of the draw.
 */
#include "poker/table/superseded/PokerRewardDisplyUI.h"

#include "app/format/TextFormat.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/SetText.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"
#include "poker/table/superseded/PokerBottomUI.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <spdlog/spdlog.h>

namespace {

constexpr double MarkDelay = 0.1;
constexpr double TitleFitDelay = 0.02;
constexpr float TitleLineHeight = 57;
// The width and height of the title's frame for a title of one line; FitTitle adds further height
// to it.
constexpr engine::Vector2 TitleFrame{129, 143};

std::string Upper(std::string_view text) {
    std::string upper(text);
    // Works byte by byte. The unsigned char parameter is needed because std::toupper is undefined
    // for negative values, which a plain char can hold.
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

engine::Object* CopyUnder(const std::string& templatePath, engine::Object& parent) {
    engine::Object* copy = engine::Engine::Current().Instantiate(templatePath, &parent);
    if (copy == nullptr) {
        spdlog::error("The paytable display cannot copy \"{}\": no such template", templatePath);
        return nullptr;
    }
    // Switched on explicitly, so the copy shows even if its template is kept inactive.
    copy->SetActive(true);
    return copy;
}

// The child is hidden and not removed, so it still counts as child 0. ShowHightLightLine relies on
// this: the first cell copied into a column is child 1.
void HideFirstChild(engine::Object* holder) {
    if (holder != nullptr && holder->ChildCount() > 0) {
        holder->Child(0)->SetActive(false);
    }
}

} // namespace

void PokerRewardDisplyUI::DescribeFields(engine::FieldList<PokerRewardDisplyUI>& fields) {
    // These paths must name existing templates by the time the table is built, since CopyUnder
    // makes the rows, columns and cells from them.
    fields.Field("nameTemplate", &PokerRewardDisplyUI::nameTemplate)
        .Field("columnTemplate", &PokerRewardDisplyUI::columnTemplate)
        .Field("cellTemplate", &PokerRewardDisplyUI::cellTemplate);
}

void PokerRewardDisplyUI::Awake() {
    instance = engine::Ref<PokerRewardDisplyUI>(this);
    const engine::Object& root = Owner();
    _betBack = engine::Ref<engine::Object>(engine::RequireChild(root, "BetBack"));
    _hightLine = engine::Ref<engine::Object>(engine::RequireChild(root, "HightLine"));
    _headTitles = engine::Ref<engine::Object>(engine::RequireChild(root, "Heads"));
    _rewardGird = engine::Ref<engine::Object>(engine::RequireChild(root, "Gird"));
    gameModeName =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "GameType/Text", "text"));
    // The texts and holders below live under this one child. Without it their references stay
    // empty, and the methods that write to the texts skip them.
    if (engine::Object* centre = engine::RequireChild(root, "Center Show Head")) {
        _CreditText = engine::Ref<engine::Text>(
            engine::RequireComponent<engine::Text>(*centre, "GamePointCredit", "text"));
        _rewardTips = engine::Ref<engine::Object>(engine::RequireChild(*centre, "RewardTips"));
        _RewardTipsText = engine::Ref<engine::Text>(
            engine::RequireComponent<engine::Text>(*centre, "RewardTips/Text", "text"));
        _RewardTypeHead = engine::Ref<engine::Object>(engine::RequireChild(*centre, "RewardType"));
        _BeenRewardHint = engine::Ref<engine::Text>(
            engine::RequireComponent<engine::Text>(*centre, "RewardType/Text", "text"));
    }
    _backButton = engine::Ref<AnimButton>(engine::RequireComponent<AnimButton>(root, "BackButton", "button"));
    if (_backButton) {
        _backButton->onClick().Subscribe(
            engine::Callback<>::Bind(this, &PokerRewardDisplyUI::OnClickBackButton));
    }
    // Both marks are hidden through the references bound above, so this has to come after the
    // binding.
    HiddenPurpleBack();
    HiddenHightLightLine();
}

void PokerRewardDisplyUI::Start() {
    if (GamePanel* table = GamePanel::instance.Get()) {
        table->onPokerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PokerRewardDisplyUI::OnPokerStartSpin));
        table->onPokerEndSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PokerRewardDisplyUI::OnPokerEndSpin));
        table->onPlayerDataUpdate.Subscribe(
            engine::Callback<>::Bind(this, &PokerRewardDisplyUI::OnPlayerDataUpdate));
    }
    // ShowWinInfo returns before it reaches the line mark when the amount is 0, so the mark is
    // hidden separately here.
    HiddenHightLightLine();
    ShowWinInfo(false, "", 0);
}

void PokerRewardDisplyUI::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void PokerRewardDisplyUI::InitShowLevelName(const std::string& levelName) {
    if (gameModeName) {
        gameModeName->text = levelName;
    }
    // The title is measured when the delayed call fires, so it is fitted to whatever text is set
    // by then.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PokerRewardDisplyUI::FitTitle),
                                      TitleFitDelay);
}

// A title of more than one line makes its frame taller.
void PokerRewardDisplyUI::FitTitle() {
    if (!gameModeName) {
        return;
    }
    const float height = gameModeName->PreferredSize().y;
    engine::Object* frame = gameModeName->Owner().Parent();
    if (height > TitleLineHeight && frame != nullptr && frame->Rect() != nullptr) {
        // Adds what exceeds one line to the frame's normal height: a title 114 high gives 114 - 57
        // + 143 = 200. A title of 57 or less leaves the frame as it is.
        frame->Rect()->sizeDelta = {TitleFrame.x, height - TitleLineHeight + TitleFrame.y};
    }
}

// Shrinks rows so that a long paytable fits. Up to 11 categories keep the template's size, 12 or
// 13 get a height of 24.5 and font size 21, and 14 or more get 22.5 and 18. Names and pays both go
// through here, so their rows keep the same height.
void PokerRewardDisplyUI::SizeCellTemplate(engine::Object& cell) const {
    if (modeTypeLength <= 11) {
        return;
    }
    const bool longest = modeTypeLength > 13;
    if (auto* rect = cell.Rect()) {
        rect->sizeDelta.y = longest ? 22.5F : 24.5F;
    }
    if (auto* text = cell.GetComponentInChildren<engine::Text>(true)) {
        text->fontSize = longest ? 18 : 21;
    }
}

void PokerRewardDisplyUI::InitShowStringInfo(const std::vector<std::string>& tipStringsConfig) {
    dic_TipLineId.clear();
    modeTypeLength = static_cast<int>(tipStringsConfig.size());
    if (!_headTitles) {
        return;
    }
    HideFirstChild(_headTitles.Get());
    // Names are added from last to first, so the last entry of the list stands at the top. With 9
    // names, index 8 is the top row and index 0 the bottom one.
    for (int n = modeTypeLength - 1; n >= 0; --n) {
        const std::string& name = tipStringsConfig[static_cast<std::size_t>(n)];
        if (engine::Object* copy = CopyUnder(nameTemplate, *_headTitles)) {
            SizeCellTemplate(*copy);
            SetText(copy, Upper(name));
        }
        // Keyed by the name as given, not by the upper-case text shown, because ShowHightLightLine
        // looks up the category's own spelling. If a name occurs twice, the lower index is kept.
        dic_TipLineId[name] = n;
    }
}

void PokerRewardDisplyUI::InitCreateRewardGrid(const std::vector<std::vector<std::string>>& toShow) {
    if (!_rewardGird) {
        return;
    }
    HideFirstChild(_rewardGird.Get());
    for (int i = 0; i < Columns && i < static_cast<int>(toShow.size()); ++i) {
        engine::Object* column = CopyUnder(columnTemplate, *_rewardGird);
        if (column == nullptr) {
            // Stopping here keeps the list free of gaps: the column for a number of coins is found
            // at position coins - 1.
            return;
        }
        HideFirstChild(column);
        if (auto* button = column->GetComponent<engine::Button>()) {
            // Captured by value, since the click comes long after the loop has ended. The first
            // column stands for 1 coin.
            const int coins = i + 1;
            button->onClick.Subscribe(
                engine::Callback<>::Closure(this, [this, coins] { OnSelectMulilBet(coins); }));
        }
        // Pays are added in the order given, so that order must run from top to bottom as the
        // names do on screen.
        for (const std::string& value : toShow[static_cast<std::size_t>(i)]) {
            if (engine::Object* cell = CopyUnder(cellTemplate, *column)) {
                SizeCellTemplate(*cell);
                SetText(cell, value);
            }
        }
        _reardGridLines.emplace_back(column);
    }
}

void PokerRewardDisplyUI::InitShowPurpleBackground(int startIndex) {
    // The delayed callback takes no argument, so the column number waits in this field. A second
    // call before it fires replaces the number.
    _purpleStart = startIndex;
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &PokerRewardDisplyUI::ShowPurpleBackLater), MarkDelay);
}

void PokerRewardDisplyUI::ShowPurpleBackLater() {
    ShowPurpleBackGround(_purpleStart);
}

// Takes the coins counted from 1, so 5 coins mark list entry 4. A number without a column leaves
// the mark where it was.
void PokerRewardDisplyUI::ShowPurpleBackGround(int index) {
    const int c = index - 1;
    if (c < 0 || c >= ColumnCount() || !_betBack) {
        return;
    }
    if (const engine::Object* column = _reardGridLines[static_cast<std::size_t>(c)].Get()) {
        _betBack->SetWorldPosition(column->WorldPosition());
        _betBack->SetActive(true);
    }
}

// Sets the tip, its text and the credit. An amount of 0 shows a zero credit and leaves the line
// mark untouched; any other amount also moves the mark to the line of typeName.
void PokerRewardDisplyUI::ShowWinInfo(bool open, std::string_view typeName, std::int64_t amount) {
    SetActive(_rewardTips, open);
    if (_RewardTipsText) {
        _RewardTipsText->Owner().SetActive(!typeName.empty());
        _RewardTipsText->text = std::string(typeName);
    }
    if (amount == 0) {
        if (_CreditText) {
            _CreditText->text = TextFormat::GetMonoyIntString(0, 100);
        }
        return;
    }
    if (_CreditText) {
        _CreditText->text = "$ " + TextFormat::GetMonoyIntString(amount, 100);
    }
    ShowHightLightLine(typeName);
}

void PokerRewardDisplyUI::ShowHightLightLine(std::string_view key) {
    // Hidden first, so a name the paytable lacks leaves no mark from an earlier win.
    HiddenHightLightLine();
    const auto found = dic_TipLineId.find(key);
    if (key.empty() || found == dic_TipLineId.end() || _reardGridLines.empty() || !_hightLine) {
        return;
    }
    const engine::Object* column = _reardGridLines.front().Get();
    // Turns the name's index into a child of the column, allowing for the reversed order and the
    // hidden child 0. With 9 names, index 8 gives child 1, the top cell, and index 0 gives child
    // 9, the bottom one. The first column is enough, as just the height of the row is wanted.
    const engine::Object* cell =
        column != nullptr ? column->Child(static_cast<std::size_t>(modeTypeLength - found->second)) : nullptr;
    if (cell == nullptr) {
        return;
    }
    const engine::Vector2 at = _hightLine->WorldPosition();
    // Only the height changes; the mark keeps its own horizontal place.
    _hightLine->SetWorldPosition({at.x, cell->WorldPosition().y});
    _hightLine->SetActive(true);
}

// An empty name hides the whole heading, so the same call both shows and clears the hint.
void PokerRewardDisplyUI::ShowBeenRewardHint(std::string_view typeName) {
    SetActive(_RewardTypeHead, !typeName.empty());
    if (_BeenRewardHint) {
        _BeenRewardHint->text = std::string(typeName);
    }
}

void PokerRewardDisplyUI::ShowGamePointText(std::int64_t count) {
    if (_CreditText) {
        _CreditText->text = TextFormat::GetMonoyString(count, ',', 3);
    }
}

void PokerRewardDisplyUI::HiddenHightLightLine() {
    SetActive(_hightLine, false);
}

void PokerRewardDisplyUI::HiddenPurpleBack() {
    SetActive(_betBack, false);
}

// The argument is the state to set: true shows the tip and false hides it.
void PokerRewardDisplyUI::HiddenRewardTip(bool states) {
    SetActive(_rewardTips, states);
}

void PokerRewardDisplyUI::OnPokerStartSpin(int n) {
    if (n == 1) {
        _canChangeGameTimes = false;
    } else if (n == 2) {
        // The category named after the deal no longer applies once the draw replaces cards.
        SetActive(_RewardTypeHead, false);
    }
}

void PokerRewardDisplyUI::OnPokerEndSpin(int n) {
    if (n == 2) {
        _canChangeGameTimes = true;
    }
}

void PokerRewardDisplyUI::OnSelectMulilBet(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // The click is heard even while the choice is locked; the coins then stay as they are, so the
    // stake of a running round keeps its column.
    if (!_canChangeGameTimes) {
        return;
    }
    spdlog::debug("OnSelectMulilBet:  {}", index);
    // Stored before the bar is refreshed, because ShowBet reads the coins from GameManager and
    // would otherwise show the old number.
    GameManager::m_BetMulti(index);
    ShowPurpleBackGround(index);
    if (PokerBottomUI* bar = PokerBottomUI::instance.Get()) {
        bar->ShowBet();
    }
}

void PokerRewardDisplyUI::OnClickBackButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    const GamePanel* table = GamePanel::instance.Get();
    // Leaving is refused in these two phases, so the table is not closed while cards are being
    // drawn or a double-up is open. With no table there is nothing to wait for, and the way out
    // stays open.
    if (table != nullptr && (table->Phase() == GamePanel::RoundPhase::Drawing ||
                             table->Phase() == GamePanel::RoundPhase::Double)) {
        spdlog::info("The table stays: a round is being drawn, paid or doubled");
        return;
    }
    // The panel is closed from the callback and not here, which leaves the moment of closing to
    // OpenDating.
    GameTypeMannager::instance().OpenDating(true,
                                            engine::Callback<>::Bind(this, &PokerRewardDisplyUI::CloseTable));
}

void PokerRewardDisplyUI::CloseTable() {
    UIManager::instance().Close(UIType::GameMultiVPPanel, true, false);
}
