/*
 * Turns presses on the table's bottom bar into changes of the stored bet, speed and hand settings,
 * or into events for others to act on, and redraws the labels from those stored values. In the
 * other direction the table's spin and double events lock and unlock the buttons, where spin 1 is
 * the deal and spin 2 the draw. InitRefreData joins the two sides and has to run once
 * GamePanel::instance is set, because the subscriptions are made there. Credits depend on both the
 * balance and the stake, so a change to either ends in ShowCredits.
 */
#include "poker/table/MultiButtomUI.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/SetText.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "poker/rules/GameDefine.h"
#include "poker/table/GamePanel.h"
#include "poker/table/MultiHandCountSelect.h"
#include "poker/table/MultiSelectDownBet.h"
#include "poker/table/round/GameManager.h"

#include <algorithm>

namespace {

constexpr int MaxSpeed = 5;
constexpr int MaxCoins = 5;

// An unassigned button is skipped, so a layout may leave one out without breaking Awake.
void Bind(const engine::Ref<AnimButton>& button, MultiButtomUI* owner, void (MultiButtomUI::*handler)()) {
    if (button) {
        button->onClick().Subscribe(engine::Callback<>::Bind(owner, handler));
    }
}

void SetInteractable(const engine::Ref<AnimButton>& button, bool open) {
    if (button) {
        button->interactable(open);
    }
}

void PlayClick() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
}

} // namespace

void MultiButtomUI::DescribeFields(engine::FieldList<MultiButtomUI>& fields) {
    fields.Field("cash_Text", &MultiButtomUI::cash_Text)
        .Field("backHome_Btn", &MultiButtomUI::backHome_Btn)
        .Field("speed_Btn", &MultiButtomUI::speed_Btn)
        .Field("speed_Text", &MultiButtomUI::speed_Text)
        .Field("handCountBtn", &MultiButtomUI::handCountBtn)
        .Field("bet1_Btn", &MultiButtomUI::bet1_Btn)
        .Field("bet1_Text", &MultiButtomUI::bet1_Text)
        .Field("nowSelect_Text", &MultiButtomUI::nowSelect_Text)
        .Field("betSelect_Btn", &MultiButtomUI::betSelect_Btn)
        .Field("betSelect_Text", &MultiButtomUI::betSelect_Text)
        .Field("bet5_Btn", &MultiButtomUI::bet5_Btn)
        .Field("bet5_Text", &MultiButtomUI::bet5_Text)
        .Field("double_Btn", &MultiButtomUI::double_Btn)
        .Field("addCoins_Btn", &MultiButtomUI::addCoins_Btn)
        .Field("DealDraw_Btn", &MultiButtomUI::DealDraw_Btn)
        .Field("DealDraw_Text", &MultiButtomUI::DealDraw_Text)
        .Field("credit_Text", &MultiButtomUI::credit_Text)
        .Field("m_MultiHandCountSelect", &MultiButtomUI::m_MultiHandCountSelect)
        .Field("multiSelectDown", &MultiButtomUI::multiSelectDown);
}

void MultiButtomUI::Awake() {
    instance = engine::Ref<MultiButtomUI>(this);
    if (handCountBtn) {
        // This label is not among the described fields, so it is looked up beneath its button.
        // Passing true lets the search find it even while it is inactive.
        handCountText =
            engine::Ref<engine::Text>(handCountBtn->Owner().GetComponentInChildren<engine::Text>(true));
    }
    Bind(backHome_Btn, this, &MultiButtomUI::OnClickBackButton);
    Bind(speed_Btn, this, &MultiButtomUI::OnClickSpeed);
    Bind(bet1_Btn, this, &MultiButtomUI::OnClickBetOne);
    Bind(bet5_Btn, this, &MultiButtomUI::OnClickBetOne);
    Bind(handCountBtn, this, &MultiButtomUI::OnClickSelectHandCount);
    Bind(betSelect_Btn, this, &MultiButtomUI::OnClickSelectBet);
    Bind(double_Btn, this, &MultiButtomUI::OnClickDoubleButton);
    Bind(addCoins_Btn, this, &MultiButtomUI::OnClickAddCoins);
    Bind(DealDraw_Btn, this, &MultiButtomUI::OnClickDealDrawButton);
    // Double starts hidden with add-coins in its place, as no win exists yet to be doubled.
    SetDoubleBtnStates(false);
}

void MultiButtomUI::OnDestroy() {
    // The shared reference is cleared only while it still points at this bar. If a newer bar has
    // already registered itself in Awake, the late destruction of the old one leaves it alone.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

// The denomination comes after the coin labels because RefreSingleBetInfo(-1) picks and stores the
// default one, then redraws the credits. The credit figure drawn by the earlier steps may rest on
// a stake that has since been replaced.
void MultiButtomUI::InitRefreData() {
    RefreCashText();
    RefreShowSpeedCount();
    RefreBetInfo();
    RefreSingleBetInfo(-1);
    AddEvevt();
    UpdateHandCountShow();
}

// Without a table this returns with nothing subscribed, and the bar then stays deaf to spins,
// balance updates and doubles until it is called again.
void MultiButtomUI::AddEvevt() {
    GamePanel* table = GamePanel::instance.Get();
    if (table == nullptr) {
        return;
    }
    table->onPokerStartSpin.Subscribe(engine::Callback<int>::Bind(this, &MultiButtomUI::OnPokerStartSpin));
    table->onPokerEndSpin.Subscribe(engine::Callback<int>::Bind(this, &MultiButtomUI::OnPokerEndSpin));
    table->onPlayerDataUpdate.Subscribe(engine::Callback<>::Bind(this, &MultiButtomUI::RefreCashText));
    table->onPokerDoubleStart.Subscribe(engine::Callback<>::Bind(this, &MultiButtomUI::OnPokerDoubleStart));
    table->onPokerDoubleEnd.Subscribe(engine::Callback<bool>::Bind(this, &MultiButtomUI::OnPokerDoubelEnd));
}

// The balance is read once and shown twice: as money and as the deals it covers.
void MultiButtomUI::RefreCashText() {
    const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
    SetText(cash_Text, TextFormat::Get_USDShow(balance, 100));
    ShowCredits(balance);
}

// Redraws the credits alone, for when the stake has changed but the money text still holds.
void MultiButtomUI::RefreEditorText() {
    ShowCredits(PlayerGlobalData::PlayerDollarCount());
}

void MultiButtomUI::ShowCredits(std::int64_t balance) {
    SetText(credit_Text, TextFormat::GetMonoyString(GetCreditCount(balance), ',', 3));
}

double MultiButtomUI::GetCreditCount(std::int64_t balance) const {
    const std::int64_t bet = GameManager::totalBet();
    // Whole-number division drops the part of a deal the balance can't cover: 1030 at a stake of
    // 250 gives 4. A stake of zero or less shows the balance itself, which also avoids dividing by
    // zero.
    return static_cast<double>(bet > 0 ? balance / bet : balance);
}

void MultiButtomUI::RefreShowSpeedCount() {
    const int speed = GameManager::LastSpeedIndex();
    // Each speed's marker string is built on first use and kept, so speed 3 makes ">>>" once. The
    // speed must not be negative, because it is cast to an unsigned length.
    auto found = speedText_Dict.find(speed);
    if (found == speedText_Dict.end()) {
        found = speedText_Dict.emplace(speed, std::string(static_cast<std::size_t>(speed), '>')).first;
    }
    SetText(speed_Text, found->second);
}

void MultiButtomUI::RefreBetInfo() {
    const std::string coins = std::to_string(GameManager::m_BetMulti());
    SetText(nowSelect_Text, coins);
    SetText(bet1_Text, "BET " + coins);
    SetText(bet5_Text, "BET " + coins);
    RefreEditorText();
}

void MultiButtomUI::RefreSingleBetInfo(int nextIndex) {
    GamePanel* table = GamePanel::instance.Get();
    if (table == nullptr) {
        return;
    }
    GameManager& round = table->Round();
    // A pick counts from 1 and the bet table from 0, so a pick of 3 becomes index 2. The value -1
    // is reserved for asking the round for its default.
    int index = nextIndex == -1 ? round.GetDefaultBetStart(0) : nextIndex - 1;
    // The clamp runs before the index is stored or used for the lookup, so a pick of 0 gives -1
    // and then 0, and one past the end lands on the last entry. The bet table must hold at least
    // one entry for these bounds to be valid.
    index = std::clamp(index, 0, static_cast<int>(GameDefine::BetBaseInfo.size()) - 1);
    round.SetLastBetIndex(index);
    GameManager::m_BetBase = GameDefine::BetBaseInfo[static_cast<std::size_t>(index)];
    SetText(betSelect_Text, TextFormat::Get_USDShow(GameManager::m_BetBase, 100));
    RefreEditorText();
}

void MultiButtomUI::UpdateHandCountShow() {
    SetText(handCountText, "HANDS " + std::to_string(GameManager::HandCount));
}

// Double and add-coins take turns: showing one hides the other, so a single flag sets both.
void MultiButtomUI::SetDoubleBtnStates(bool open) {
    if (double_Btn) {
        double_Btn->Owner().SetActive(open);
    }
    if (addCoins_Btn) {
        addCoins_Btn->Owner().SetActive(!open);
    }
}

// Covers the buttons that leave the table or change its settings. Deal/draw is left out because it
// must reopen between the deal and the draw while these stay locked.
void MultiButtomUI::SetSeriesAllBtn(bool open) {
    for (const auto* button :
         {&backHome_Btn, &speed_Btn, &bet1_Btn, &bet5_Btn, &betSelect_Btn, &handCountBtn}) {
        SetInteractable(*button, open);
    }
}

bool MultiButtomUI::IsHandCountPickerOpen() const {
    return m_MultiHandCountSelect && m_MultiHandCountSelect->IsOpen();
}

// Both spins block deal/draw until the matching end event. Only the deal locks the settings, since
// they are still locked when the draw begins, and it relabels the button for the press that comes
// next. An open bet panel is closed too, so the denomination can't be changed from it during the
// round.
void MultiButtomUI::OnPokerStartSpin(int times) {
    SetInteractable(DealDraw_Btn, false);
    SetDoubleBtnStates(false);
    if (times == 1) {
        SetSeriesAllBtn(false);
        SetText(DealDraw_Text, "DRAW");
        HiddenSeclecBetPanel();
    }
}

// After the deal only deal/draw reopens, so the player can draw but not alter the stake in
// mid-round. After the draw the settings reopen and the balance is read again to show the result
// of the round.
void MultiButtomUI::OnPokerEndSpin(int times) {
    SetInteractable(DealDraw_Btn, true);
    if (times == 2) {
        SetSeriesAllBtn(true);
        RefreCashText();
        SetText(DealDraw_Text, "DEAL");
    }
}

void MultiButtomUI::OnPokerDoubleStart() {
    SetInteractable(DealDraw_Btn, false);
    SetDoubleBtnStates(false);
    SetSeriesAllBtn(false);
}

// A win and a loss unlock the bar in the same way, so the result is ignored. Double stays hidden
// and add-coins returns.
void MultiButtomUI::OnPokerDoubelEnd(bool /*isWin*/) {
    SetSeriesAllBtn(true);
    SetInteractable(DealDraw_Btn, true);
    SetDoubleBtnStates(false);
}

void MultiButtomUI::OnClickBackButton() {
    AdsSuperManager::instance().ResetShowLastAdsTime();
    PlayClick();
    // The table is closed from the callback handed to OpenDating, not directly by the press.
    GameTypeMannager::instance().OpenDating(true, engine::Callback<>::Bind(this, &MultiButtomUI::CloseTable));
}

void MultiButtomUI::CloseTable() {
    UIManager::instance().Close(UIType::GameMultiVPPanel, true, false);
}

void MultiButtomUI::OnClickSpeed() {
    PlayClick();
    const int next = GameManager::LastSpeedIndex() + 1;
    // Speeds run from 1 to 5 and wrap: a press at 5 gives 6, which is stored as 1.
    GameManager::LastSpeedIndex(next > MaxSpeed ? 1 : next);
    RefreShowSpeedCount();
}

void MultiButtomUI::OnClickBetOne() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet1);
    const int coins = GameManager::m_BetMulti();
    // The coin count moves up and down between 1 and 5 instead of wrapping: 4, 5, 4, 3. The
    // direction is a member because it must survive between presses, and it is turned at either
    // end before the step is added, which keeps the count in range.
    if (coins >= MaxCoins) {
        _betAddSgin = -1;
    } else if (coins <= 1) {
        _betAddSgin = 1;
    }
    GameManager::m_BetMulti(coins + _betAddSgin);
    if (GamePanel* table = GamePanel::instance.Get()) {
        table->RefreMultiBetShow();
    }
    // The labels read the coin count back from GameManager, so this must follow the setter.
    RefreBetInfo();
}

void MultiButtomUI::OnClickBetFive() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet5);
    GameManager::m_BetMulti(MaxCoins);
    if (GamePanel* table = GamePanel::instance.Get()) {
        table->RefreMultiBetShow();
    }
    RefreBetInfo();
}

void MultiButtomUI::OnClickSelectBet() {
    PlayClick();
    if (multiSelectDown) {
        // The panel's pick goes straight to RefreSingleBetInfo, so it must count from 1, with -1
        // meaning the default.
        multiSelectDown->OpenBetPanel(engine::Callback<int>::Bind(this, &MultiButtomUI::RefreSingleBetInfo));
    }
}

void MultiButtomUI::OnClickSelectHandCount() {
    PlayClick();
    if (m_MultiHandCountSelect) {
        m_MultiHandCountSelect->OpenHandCountSelect(
            engine::Callback<int>::Bind(this, &MultiButtomUI::OnSelectHandsCountToDo));
    }
}

// The index is not needed, because the picker stores the pick in PlayerGlobalData before it calls
// here. The table handles the change first, and the hand label and credits are then read afresh.
void MultiButtomUI::OnSelectHandsCountToDo(int /*index*/) {
    if (GamePanel* table = GamePanel::instance.Get()) {
        table->ChangeHandCount();
    }
    UpdateHandCountShow();
    RefreEditorText();
}

void MultiButtomUI::OnClickDoubleButton() {
    PlayClick();
    // Neither the phase nor the balance is checked here; the press is only passed on to the
    // event's listeners.
    onDoubleClick.Raise();
}

void MultiButtomUI::OnClickAddCoins() {
    PlayClick();
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins,
                                              engine::Callback<int>::Closure(this, [this](int amount) {
                                                  if (amount <= 0) {
                                                      // An amount of zero or less adds no coins, so
                                                      // nothing is redrawn.
                                                      return;
                                                  }
                                                  if (GamePanel* table = GamePanel::instance.Get()) {
                                                      // The bar's own subscription redraws the money text
                                                      // from this event, along with whatever else listens
                                                      // to it.
                                                      table->onPlayerDataUpdate.Raise();
                                                  }
                                                  RefreEditorText();
                                              }));
}

void MultiButtomUI::OnClickDealDrawButton() {
    PlayClick();
    onDealDrawClick.Raise();
}

void MultiButtomUI::SetDealDrawBtnStates(bool open) {
    SetInteractable(DealDraw_Btn, open);
}

void MultiButtomUI::SetHandCountBtn(bool open) {
    SetInteractable(handCountBtn, open);
}

void MultiButtomUI::HiddenSeclecBetPanel() {
    if (multiSelectDown) {
        multiSelectDown->HiddenPanel();
    }
}
