/*
 * Draws the video round's call board and runs the popups laid over it. Waking finds the child
 * objects and records the board's resting place; starting builds the number cells and subscribes
 * to the round's events, which then colour numbers or slide the board. m_Board holds whether the
 * board is out or aside, so handlers update it first and then animate to the target it gives.
 * Purchases and the ending come back later, through the store's answer or the scheduler, so those
 * steps look the round up again and accept that it may be gone.
 */
#include "bingo/video/VdioBingoReadingUICtrl.h"

#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"

#include <spdlog/spdlog.h>

#include <string>

namespace BingoTime {

namespace {

// Balls handed to the round for one successful purchase.
constexpr int threeBalls = 3;

void PlayBingo(std::string_view sound) {
    SoundManager::instance().PlayBingoSound(sound);
}

// The board works out its places in three dimensions while engine objects sit in two, so depth is
// zero on the way in and dropped on the way out.
Vector3 ToVector3(engine::Vector2 v) {
    return {v.x, v.y, 0};
}

engine::Vector2 ToVector2(const Vector3& v) {
    return {v.x, v.y};
}

// Null when no overlay is alive or when the current one is not the video kind, since the cast then
// fails.
VdioBingoReadingUICtrl* LiveOverlay() {
    return dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance.Get());
}

} // namespace

void VdioBingoReadingUICtrl::ChildAwake() {
    const engine::Object& root = Owner();
    _buyAddBallUI = engine::Ref<engine::Object>(engine::RequireChild(root, "BuyAddBall"));
    _buyAddBallContent = engine::Ref<engine::Object>(engine::RequireChild(root, "BuyAddBall/content"));
    _numberShowPanel = engine::Ref<engine::Object>(engine::RequireChild(root, "NumberShow"));
    _panelNumberShowAndHiddenButton =
        engine::Ref<engine::Object>(engine::RequireChild(root, "NumberShow/HiddenAndShow"));
    m_GameOverTip = engine::Ref<engine::Object>(engine::RequireChild(root, "GameOverTip"));
    m_BuyHouJian = engine::Ref<engine::Object>(engine::RequireChild(root, "BuyHuoJian"));
    BindClick(root, "BuyAddBall/content/Buy",
              engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::OnClickBuyAddBall));
    BindClick(root, "BuyAddBall/content/NoBuy",
              engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::OnClickNoBuyAddBall));
    BindClick(root, "NumberShow/HiddenAndShow",
              engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::OnClickPanelShowAndHidden));
    if (engine::Object* popup = _buyAddBallUI.Get()) {
        popup->SetActive(false);
    }
    // The board's places are read before anything moves it.
    if (const engine::Object* panel = _numberShowPanel.Get()) {
        // Stays empty when the CenterPanel child is absent, so SetHome is told there is no centred
        // place instead of getting a made-up one.
        std::optional<Vector3> centred;
        if (const engine::Object* centre = engine::RequireChild(*panel, "CenterPanel")) {
            centred = ToVector3(centre->WorldPosition());
        }
        m_Board.SetHome(ToVector3(panel->WorldPosition()), centred, PlayerDataMannager::CardCount);
    }
}

void VdioBingoReadingUICtrl::ChildStart() {
    // Built before the round is looked up, so the numbers are drawn even when there is no round to
    // subscribe to.
    InitPanelNumbers();
    VdioBingoGameUICtrl* round = Round();
    if (round == nullptr) {
        spdlog::error("The video overlay finds no video round; its board stays blank");
        return;
    }
    round->onChangeNumberBall.Subscribe(
        engine::Callback<int>::Bind(this, &VdioBingoReadingUICtrl::OnChangeNumber));
    round->onChangeBallUseUp.Subscribe(
        engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::OnChangeNumberUseUp));
    round->onAddNumber.Subscribe(engine::Callback<int>::Bind(this, &VdioBingoReadingUICtrl::OnAddNumber));
}

// Looked up on each use and not stored, because the round can go while this overlay still has
// callbacks waiting. It is null for a round of another kind too.
VdioBingoGameUICtrl* VdioBingoReadingUICtrl::Round() const {
    return dynamic_cast<VdioBingoGameUICtrl*>(BingoGameUiCtrl::instance.Get());
}

void VdioBingoReadingUICtrl::InitPanelNumbers() {
    engine::Object* numbers = _numberShowPanel ? _numberShowPanel->Find("Numbers") : nullptr;
    engine::Object* cell = numbers != nullptr && numbers->ChildCount() > 0 ? numbers->Child(0) : nullptr;
    const BingoToolUiCtrl* hud = BingoToolUiCtrl::instance.Get();
    if (cell == nullptr || cell->Rect() == nullptr || hud == nullptr) {
        spdlog::error("The call board has no cell template; the board shows no numbers");
        return;
    }
    // The first child serves only as the pattern: it is hidden, and its size and position set the
    // grid for the copies.
    cell->SetActive(false);
    const engine::Vector2 size = cell->Rect()->sizeDelta;
    const engine::Vector2 start = cell->Rect()->anchoredPosition;
    for (int k = 0; k < VdioBingoBoard::boardNumbers; ++k) {
        engine::Object* copy = hud->CopyPattern(*cell, *numbers);
        if (copy == nullptr) {
            spdlog::error("The call board's cell could not be copied; the board stops at {} numbers", k);
            // The cells made so far stay usable; PanelNumber returns null for the numbers past
            // them.
            return;
        }
        copy->SetName("Number" + std::to_string(k + 1));
        copy->SetActive(true);
        // Numbers run down a column before moving right: k = 0 is number 1 at the template's own
        // place, k = 1 is number 2 one cell height below it.
        const int column = k / VdioBingoBoard::numbersPerColumn;
        const int row = k % VdioBingoBoard::numbersPerColumn;
        copy->EnsureRect().anchoredPosition = {start.x + size.x * static_cast<float>(column),
                                               start.y - size.y * static_cast<float>(row)};
        engine::Text* text = copy->GetComponentInChildren<engine::Text>(true);
        if (text != nullptr) {
            text->SetText(std::to_string(k + 1));
        }
        // Added even when the copy has no text, so that an entry's index stays equal to k and
        // later numbers do not shift onto the wrong cell.
        _panelNumbers.emplace_back(text);
    }
}

// Null for a number that has no cell, for a cell that was never built, and for a cell without
// text, so callers must check.
engine::Text* VdioBingoReadingUICtrl::PanelNumber(int number) const {
    const auto cell = VdioBingoBoard::CellOf(number);
    if (!cell || static_cast<std::size_t>(*cell) >= _panelNumbers.size()) {
        return nullptr;
    }
    return _panelNumbers[static_cast<std::size_t>(*cell)].Get();
}

// Needs both a text and a colour; a number lacking either leaves the board as it was.
void VdioBingoReadingUICtrl::ChangePanelTextColor(int number) {
    const auto color = VdioBingoBoard::CalledColor(number);
    if (engine::Text* text = PanelNumber(number); text != nullptr && color) {
        text->color = *color;
    }
}

void VdioBingoReadingUICtrl::OnChangeNumber(int number) {
    ChangePanelTextColor(number);
}

// Running out of balls changes the board's state first, because HideenAndShowPanel reads its
// target and the rocket button's state from m_Board.
void VdioBingoReadingUICtrl::OnChangeNumberUseUp() {
    m_Board.OnChangeNumberUseUp();
    HideenAndShowPanel(false);
}

// The number of balls added does not matter here; any addition brings the board's state up to date
// and slides it.
void VdioBingoReadingUICtrl::OnAddNumber(int /*cout*/) {
    m_Board.OnAddNumber();
    HideenAndShowPanel(true);
}

void VdioBingoReadingUICtrl::OnClickPanelShowAndHidden() {
    m_Board.OnClickPanelShowAndHidden();
    // The press has already flipped the state, so IsShown gives the new side and the arrow turns
    // to match it.
    HideenAndShowPanel(m_Board.IsShown());
}

// The flag only turns the arrow. Where the panel goes comes from m_Board, so calling this without
// updating the board first would turn the arrow while the panel heads for its old target.
void VdioBingoReadingUICtrl::HideenAndShowPanel(bool isShow) {
    if (engine::Object* panel = _numberShowPanel.Get()) {
        engine::Tween::Move(panel, ToVector2(m_Board.Target(PlayerDataMannager::localToWroldRate.x)),
                            slideSeconds)
            .SetEase(engine::EaseType::InOutQuad);
    }
    if (engine::Object* button = _panelNumberShowAndHiddenButton.Get()) {
        if (engine::Object* arrow = button->Find("Image")) {
            engine::Tween::Rotate(arrow, isShow ? -180.0f : 0.0f, slideSeconds);
        }
    }
    ShowHuoJianByPanel(!isShow);
}

// The board decides, not the argument, since the rocket button's visibility is part of the state
// m_Board keeps.
void VdioBingoReadingUICtrl::ShowHuoJianByPanel(bool /*isShow*/) {
    if (m_Board.RocketShown()) {
        ShowBuyHuoButton();
    } else {
        HideenBuyHuoJianButton();
    }
}

// Jumps to the resting place without a tween and leaves the board's shown state untouched.
void VdioBingoReadingUICtrl::CenterPanel() {
    if (engine::Object* panel = _numberShowPanel.Get()) {
        panel->SetWorldPosition(ToVector2(m_Board.Home()));
    }
}

void VdioBingoReadingUICtrl::ShowBuyAddBall() {
    if (engine::Object* popup = _buyAddBallUI.Get()) {
        popup->SetActive(true);
    }
    if (engine::Object* content = _buyAddBallContent.Get()) {
        // Starting from zero makes the popup grow on every opening, whatever scale the last
        // closing left.
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, popupSeconds);
    }
}

void VdioBingoReadingUICtrl::HiddenBuyAddBall() {
    if (engine::Object* content = _buyAddBallContent.Get()) {
        engine::Tween::Scale(content, 0.0f, popupSeconds);
    }
    // The popup is switched off only after the same time the shrink takes; doing it at once would
    // hide the animation.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::FinishHiddenBuyAddBall), popupSeconds);
}

void VdioBingoReadingUICtrl::FinishHiddenBuyAddBall() {
    if (engine::Object* popup = _buyAddBallUI.Get()) {
        popup->SetActive(false);
    }
}

// Several checks come before the store is asked: the game must be in video mode, no three-ball
// purchase may be waiting, and a round must exist that can still take balls.
void VdioBingoReadingUICtrl::OnClickBuyAddBall() {
    PlayBingo(SoundType::click);
    if (GameTypeMannager::gamePlayType != GamePalyType::VideoBingo) {
        return;
    }
    if (m_ThreeBallPending) {
        spdlog::info("A three-ball purchase is already under way; the press is ignored");
        return;
    }
    const VdioBingoGameUICtrl* round = Round();
    if (round == nullptr || !round->caller().CanAddBalls()) {
        spdlog::info("Every number is on the call list already; no balls are sold");
        return;
    }
    // The callback has no owner and captures nothing, so the store may answer after this overlay
    // is destroyed. It finds the live overlay at that moment and does not touch a stale pointer.
    const auto onBought =
        engine::Callback<bool, std::string>::Closure(nullptr, [](bool success, const std::string&) {
            VdioBingoReadingUICtrl* overlay = LiveOverlay();
            if (overlay == nullptr) {
                if (success) {
                    spdlog::error("Three balls were bought but their round is gone; nothing is added");
                }
                return;
            }
            // A cancelled or failed purchase lets the player try again, or close the popup.
            overlay->m_ThreeBallPending = false;
            if (success) {
                overlay->BuyAddBallSucess();
            }
        });
    // While this is true, another press on Buy starts no second purchase and NoBuy does not close
    // the popup.
    m_ThreeBallPending = StoreInAppPurchManager::instance().Purch(IAPGoods::videoThreeBall, onBought);
}

void VdioBingoReadingUICtrl::OnClickNoBuyAddBall() {
    if (m_ThreeBallPending) {
        return; // the popup stays while the store answers
    }
    HiddenBuyAddBall();
}

// The popup closes even when the round is gone; only the balls need a round.
void VdioBingoReadingUICtrl::BuyAddBallSucess() {
    if (VdioBingoGameUICtrl* round = Round()) {
        round->AddNumberBall(threeBalls);
    }
    HiddenBuyAddBall();
}

// Shrinks just the offer's content and leaves the offer object active until the shrink has had its
// time.
void VdioBingoReadingUICtrl::OnNoBuyHuoJian() {
    PlayBingo(SoundType::close_menu);
    if (engine::Object* offer = m_BuyHouJian.Get()) {
        if (engine::Object* content = offer->Find("content")) {
            engine::Tween::Scale(content, 0.0f, popupSeconds);
        }
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::FinishNoBuyHuoJian), popupSeconds);
}

void VdioBingoReadingUICtrl::FinishNoBuyHuoJian() {
    if (engine::Object* offer = m_BuyHouJian.Get()) {
        offer->SetActive(false);
        if (engine::Object* content = offer->Find("content")) {
            // Restored once the offer is hidden, so the content is full size the next time the
            // offer is activated; otherwise it would stay at the zero the shrink left.
            content->SetLocalScale({1, 1});
        }
    }
}

// Without the direct flag the tip shows now and the summary opens after tipSeconds. With it, the
// tip itself waits tipSeconds and the summary waits directSummarySeconds, both counted from this
// call, so the second must be the longer for the tip to be seen.
void VdioBingoReadingUICtrl::VidoBingoTimeGameOver(bool isDirctToGameSumary) {
    if (!isDirctToGameSumary) {
        ShowGameOverTip();
        SchudleManger::instance().Schudle(
            engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::CloseIntoSummary), tipSeconds);
        return;
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::ShowGameOverTip), tipSeconds);
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &VdioBingoReadingUICtrl::CloseIntoSummary), directSummarySeconds);
}

void VdioBingoReadingUICtrl::ShowGameOverTip() {
    if (engine::Object* tip = m_GameOverTip.Get()) {
        tip->SetActive(true);
    }
}

// Hides the tip before asking the round to close into the summary; with no round left, no summary
// is opened from here.
void VdioBingoReadingUICtrl::CloseIntoSummary() {
    if (engine::Object* tip = m_GameOverTip.Get()) {
        tip->SetActive(false);
    }
    if (VdioBingoGameUICtrl* round = Round()) {
        round->ColoseGameUI(UIType::BingoTimeSumary);
    }
}

} // namespace BingoTime
