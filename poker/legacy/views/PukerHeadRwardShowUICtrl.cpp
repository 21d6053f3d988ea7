/*
 * Fills the top of the older poker screen from shared paytable data and keeps it in step with the
 * round. Awake finds the scene objects and loads the row names; Start then builds the grid and
 * subscribes to the screen's events. Columns count from 0, with column 0 meaning one coin, while
 * rows are laid out last to first after a hidden placeholder. A column tap between rounds stores
 * the coins bet, moves the marker and refreshes the bottom bar.
 */
#include "poker/legacy/views/PukerHeadRwardShowUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"
#include "poker/legacy/views/PukerGameBottomUICtrl.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

namespace {

constexpr int Columns = 5;
constexpr double MarkerDelay = 0.1;

std::string Upper(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for negative values, so each byte goes through unsigned char first.
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Returns null after logging when the template cannot be made, so callers must test the result.
// The copy is activated explicitly, so it does not depend on the template's own active state.
engine::Object* CopyUnder(const std::string& templatePath, engine::Object& parent) {
    engine::Object* copy = engine::Engine::Current().Instantiate(templatePath, &parent);
    if (copy == nullptr) {
        spdlog::error("The paytable header cannot copy \"{}\": no such template", templatePath);
        return nullptr;
    }
    copy->SetActive(true);
    return copy;
}

// Leaves the hidden placeholder as child 0, so real copies start at child 1; ShowHightLightLine
// counts on that offset.
void HideFirstChild(engine::Object* holder) {
    if (holder != nullptr && holder->ChildCount() > 0) {
        holder->Child(0)->SetActive(false);
    }
}

} // namespace

void PukerHeadRwardShowUICtrl::DescribeFields(engine::FieldList<PukerHeadRwardShowUICtrl>& fields) {
    fields.Field("columnTemplate", &PukerHeadRwardShowUICtrl::columnTemplate)
        .Field("payTemplate", &PukerHeadRwardShowUICtrl::payTemplate)
        .Field("nameTemplate", &PukerHeadRwardShowUICtrl::nameTemplate);
}

void PukerHeadRwardShowUICtrl::Awake() {
    instance = engine::Ref<PukerHeadRwardShowUICtrl>(this);
    const engine::Object& root = Owner();
    _betBack = engine::Ref<engine::Object>(engine::RequireChild(root, "BetBack"));
    _hightLine = engine::Ref<engine::Object>(engine::RequireChild(root, "HightLine"));
    _headTitles = engine::Ref<engine::Object>(engine::RequireChild(root, "Heads"));
    _rewardGird = engine::Ref<engine::Object>(engine::RequireChild(root, "Gird"));
    _winText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "WinText", "text"));
    _gamePointText =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "GamePoint", "text"));
    _rewardTips = engine::Ref<engine::Object>(engine::RequireChild(root, "RewardTips"));
    _gameTypeSprite =
        engine::Ref<engine::Image>(engine::RequireComponent<engine::Image>(root, "GameType/Image", "image"));
    _backButton =
        engine::Ref<engine::Button>(engine::RequireComponent<engine::Button>(root, "BackButton", "button"));
    _gameTypeName =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "GameType/Text", "text"));
    if (_backButton) {
        _backButton->onClick.Subscribe(
            engine::Callback<>::Bind(this, &PukerHeadRwardShowUICtrl::OnClickBackButton));
    }
    HiddenPurpleBack();
    HiddenHightLightLine();
    // The names must be in place before Start, since the titles, the cell sizing and the highlight
    // all work from tipStrings. Without new names the static list keeps what it had.
    if (auto names = VideoPukerDataMannager::pukersTypeTimesNames()) {
        tipStrings = std::move(*names);
    }
}

void PukerHeadRwardShowUICtrl::Start() {
    InitUI();
    if (VideoPukerGameMainUICtrl* screen = VideoPukerGameMainUICtrl::instance.Get()) {
        screen->onPukerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PukerHeadRwardShowUICtrl::OnPukerSartPin));
        screen->onPukerEndSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PukerHeadRwardShowUICtrl::OnPukerEndSpin));
        screen->onPlayerDataUpdate.Subscribe(
            engine::Callback<>::Bind(this, &PukerHeadRwardShowUICtrl::OnPlayerDataUpdate));
    }
}

void PukerHeadRwardShowUICtrl::OnDestroy() {
    // Another instance may have taken over the static reference, so it is cleared only while it
    // still points here.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void PukerHeadRwardShowUICtrl::InitUI() {
    CreateRewardGrid();
    CreateHeadTitle();
    // The marker copies a column's world position once and does not follow it later, so it is
    // placed by a timer after the grid is built, not within the same call.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &PukerHeadRwardShowUICtrl::ShowPurpleBackLater), MarkerDelay);
    if (_winText) {
        _winText->text = "0";
        _winText->Owner().SetActive(false);
    }
    // Start subscribes to updates only after InitUI, so the balance is filled in by hand here;
    // otherwise it would wait for the first event.
    OnPlayerDataUpdate();
    const std::string title = VideoPukerDataMannager::levelName().value_or("");
    if (_gameTypeName) {
        _gameTypeName->text = title;
        _gameTypeName->fontSize = GetNameFontSize(title);
    }
}

void PukerHeadRwardShowUICtrl::ShowPurpleBackLater() {
    ShowPurpleBack(VideoPukerDataMannager::nowBreauceTimes - 1);
}

// Builds one column per coin count, adding pays from the last entry to the first, so the last
// entry becomes child 1. Running it again would append more columns, since nothing is cleared. A
// missing template ends the build early, and ShowPurpleBack then ignores the columns that never
// reached _reardGridLines.
void PukerHeadRwardShowUICtrl::CreateRewardGrid() {
    if (!_rewardGird) {
        return;
    }
    HideFirstChild(_rewardGird.Get());
    const auto pays = VideoPukerDataMannager::pukerTypeToTimes().value_or(std::vector<int>{});
    const auto fiveCoinPays = VideoPukerDataMannager::specilTypeToTimes().value_or(std::vector<int>{});
    const bool bonus = PlayerGlobalData::gameNowPlayLevel > VideoPukerDataMannager::LevelBonusAbove;
    using Handler = void (PukerHeadRwardShowUICtrl::*)();
    // The click callback passes no argument, so each column gets its own handler that supplies its
    // index.
    constexpr std::array<Handler, Columns> handlers{
        &PukerHeadRwardShowUICtrl::OnColumn0, &PukerHeadRwardShowUICtrl::OnColumn1,
        &PukerHeadRwardShowUICtrl::OnColumn2, &PukerHeadRwardShowUICtrl::OnColumn3,
        &PukerHeadRwardShowUICtrl::OnColumn4};
    for (int i = 0; i < Columns; ++i) {
        engine::Object* column = CopyUnder(columnTemplate, *_rewardGird);
        if (column == nullptr) {
            return;
        }
        HideFirstChild(column);
        if (auto* button = column->GetComponent<engine::Button>()) {
            button->onClick.Subscribe(engine::Callback<>::Bind(this, handlers[static_cast<size_t>(i)]));
        }
        for (int j = static_cast<int>(pays.size()) - 1; j >= 0; --j) {
            engine::Object* cell = CopyUnder(payTemplate, *column);
            if (cell == nullptr) {
                return;
            }
            GetRewardTextPrefab(*cell);
            const auto row = static_cast<size_t>(j);
            // The first four columns multiply the one-coin pay: a pay of 9 shows 9, 18, 27 and 36.
            // The fifth has its own table, which needs an entry for each row because at() throws
            // on a missing one.
            const std::int64_t pay =
                i == Columns - 1 ? fiveCoinPays.at(row) : std::int64_t{i + 1} * pays[row];
            SetText(cell, std::to_string(pay) + (bonus ? "+20%" : ""));
        }
        _reardGridLines.emplace_back(column);
    }
}

void PukerHeadRwardShowUICtrl::CreateHeadTitle() {
    if (!_headTitles) {
        return;
    }
    HideFirstChild(_headTitles.Get());
    // Walks backwards like the pay cells, so names and pays line up as long as both lists share
    // length and order.
    for (auto name = tipStrings.rbegin(); name != tipStrings.rend(); ++name) {
        if (engine::Object* copy = CopyUnder(nameTemplate, *_headTitles)) {
            GetRewardTextPrefab(*copy);
            SetText(copy, Upper(*name));
        }
    }
}

// Up to 11 names the template's own size stays. From 12 names the cells become 24.5 high with font
// 21, or 22.5 with font 18 once there are more than 13 pays.
void PukerHeadRwardShowUICtrl::GetRewardTextPrefab(engine::Object& cell) const {
    const size_t rows = tipStrings.size();
    if (rows <= 11) {
        return;
    }
    const bool longest = VideoPukerDataMannager::pukerTypeToTimes().value_or(std::vector<int>{}).size() > 13;
    if (auto* rect = cell.Rect()) {
        rect->sizeDelta.y = longest ? 22.5F : 24.5F;
    }
    if (auto* text = cell.GetComponentInChildren<engine::Text>(true)) {
        text->fontSize = longest ? 18 : 21;
    }
}

// Steps the title down as it grows, counting bytes: 10 gives 25, 11 gives 23, 16 gives 20, 21
// gives 18 and 26 gives 16.
int PukerHeadRwardShowUICtrl::GetNameFontSize(std::string_view text) {
    const size_t length = text.size();
    if (length > 25) {
        return 16;
    }
    if (length > 20) {
        return 18;
    }
    if (length > 15) {
        return 20;
    }
    return length > 10 ? 23 : 25;
}

// The click sounds even when a running round blocks the change. Index 2 stores three coins, and it
// does so before ShowBet, which takes no argument and so cannot be told the new value.
void PukerHeadRwardShowUICtrl::OnSelectTimes(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (!_canChangeGameTimes) {
        return;
    }
    VideoPukerDataMannager::nowBreauceTimes = index + 1;
    ShowPurpleBack(index);
    if (PukerGameBottomUICtrl* bar = PukerGameBottomUICtrl::instance.Get()) {
        bar->ShowBet();
    }
}

void PukerHeadRwardShowUICtrl::ShowPurpleBack(int index) {
    if (index < 0 || index >= ColumnCount() || !_betBack) {
        return;
    }
    const engine::Object* column = _reardGridLines[static_cast<size_t>(index)].Get();
    if (column == nullptr) {
        return;
    }
    _betBack->SetWorldPosition(column->WorldPosition());
    _betBack->SetActive(true);
}

void PukerHeadRwardShowUICtrl::HiddenPurpleBack() {
    if (_betBack) {
        _betBack->SetActive(false);
    }
}

// Takes a row counted from 1, unlike ShowRewardTip, which counts from 0. With nine names, row 1 is
// child 9 and row 9 is child 1, because the cells were added in reverse after the placeholder.
// This needs as many pays as names.
void PukerHeadRwardShowUICtrl::ShowHightLightLine(int index) {
    const int rows = static_cast<int>(tipStrings.size());
    if (index < 1 || index > rows || _reardGridLines.empty() || !_hightLine) {
        return;
    }
    const engine::Object* column = _reardGridLines.front().Get();
    const engine::Object* cell =
        column != nullptr ? column->Child(static_cast<size_t>(rows - index + 1)) : nullptr;
    if (cell == nullptr) {
        return;
    }
    // Only the height changes; the line keeps its own x, as it marks a whole row.
    const engine::Vector2 at = _hightLine->WorldPosition();
    _hightLine->SetWorldPosition({at.x, cell->WorldPosition().y});
    _hightLine->SetActive(true);
}

void PukerHeadRwardShowUICtrl::HiddenHightLightLine() {
    if (_hightLine) {
        _hightLine->SetActive(false);
    }
}

void PukerHeadRwardShowUICtrl::ShowRewardTip(int index) {
    if (index < 0 || index >= static_cast<int>(tipStrings.size())) {
        return;
    }
    ShowTip(tipStrings[static_cast<size_t>(index)]);
}

void PukerHeadRwardShowUICtrl::ShowTip(std::string_view text) {
    if (!_rewardTips) {
        return;
    }
    SetText(engine::RequireChild(*_rewardTips, "Text"), Upper(text));
    _rewardTips->SetActive(true);
}

void PukerHeadRwardShowUICtrl::HiddenRewardTip() {
    if (_rewardTips) {
        _rewardTips->SetActive(false);
    }
}

// Sets the text only. Visibility belongs to the round handlers, so a win written during a round
// stays hidden until the round ends.
void PukerHeadRwardShowUICtrl::ShowWinText(std::int64_t count) {
    if (_winText) {
        _winText->text = TextFormat::GetMonoyString(count, ',', 3);
    }
}

void PukerHeadRwardShowUICtrl::ShowGamePointText(std::int64_t count) {
    if (_gamePointText) {
        _gamePointText->text = TextFormat::GetMonoyString(count, ',', 3);
    }
}

void PukerHeadRwardShowUICtrl::OnPlayerDataUpdate() {
    if (_gamePointText) {
        _gamePointText->text =
            "$ " + TextFormat::GetMonoyIntString(PlayerGlobalData::PlayerDollarCount(), 100);
    }
}

// A start with times 1 locks the columns and hides the previous win. Other values change nothing,
// so the lock lasts until OnPukerEndSpin receives 2.
void PukerHeadRwardShowUICtrl::OnPukerSartPin(int times) {
    if (times == 1) {
        _canChangeGameTimes = false;
        if (_winText) {
            _winText->Owner().SetActive(false);
        }
    }
}

void PukerHeadRwardShowUICtrl::OnPukerEndSpin(int times) {
    if (times == 2) {
        _canChangeGameTimes = true;
        if (_winText && VideoPukerDataMannager::nowBreauceWinTimes != 0) {
            _winText->Owner().SetActive(true);
        }
    }
}

void PukerHeadRwardShowUICtrl::OnClickBackButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    CloseGame();
}

void PukerHeadRwardShowUICtrl::CloseGame() {
    if (VideoPukerGameMainUICtrl* screen = VideoPukerGameMainUICtrl::instance.Get()) {
        screen->Leave();
    }
}
