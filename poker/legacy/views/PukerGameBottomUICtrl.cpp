/*
 * Runs the bottom bar of a poker screen: deal, double, coins, bet amount, speed and the cash
 * display. Awake binds the widgets and resets the coins to 1; Start subscribes to the main screen
 * and works out the default bet before filling the texts. Clicks write the bet and speed into
 * VideoPukerDataMannager or ask the screen to spin or double, and the screen's events come back to
 * lock and unlock the buttons. A hand has two spins: the first turns the deal button into a draw
 * button, and the end of the second restores it.
 */
#include "poker/legacy/views/PukerGameBottomUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConstString.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/YaZhuPanelCtrl.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"
#include "poker/legacy/views/PukerHeadRwardShowUICtrl.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

namespace {

constexpr int MaxCoins = 5;
constexpr int MaxSpeed = 3;
constexpr double PickerDelay = 0.1;

// Gives back an empty reference when the button is not found, which Enable and the other users
// test for, so the bar goes on without that button.
engine::Ref<engine::Button> BindButton(engine::Object& root, const char* path, PukerGameBottomUICtrl* bar,
                                       void (PukerGameBottomUICtrl::*handler)()) {
    auto* button = engine::RequireComponent<engine::Button>(root, path, "button");
    if (button != nullptr) {
        button->onClick.Subscribe(engine::Callback<>::Bind(bar, handler));
    }
    return engine::Ref<engine::Button>(button);
}

void Enable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) {
        button->interactable = interactable;
    }
}

void PlayClick() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
}

VideoPukerGameMainUICtrl* Screen() {
    return VideoPukerGameMainUICtrl::instance.Get();
}

} // namespace

void PukerGameBottomUICtrl::Awake() {
    instance = engine::Ref<PukerGameBottomUICtrl>(this);
    engine::Object& root = Owner();
    _dealButton = BindButton(root, "Deal", this, &PukerGameBottomUICtrl::OnClickDealButton);
    _doubleButton = BindButton(root, "Double", this, &PukerGameBottomUICtrl::OnClickDoubleButton);
    // Nothing has been won yet, so doubling stays locked until a hand ends with a win.
    Enable(_doubleButton, false);
    _bet5button = BindButton(root, "Bet5", this, &PukerGameBottomUICtrl::OnClickBetFive);
    _bet1button = BindButton(root, "Bet1", this, &PukerGameBottomUICtrl::OnClickBetOne);
    _speedButton = BindButton(root, "Speed", this, &PukerGameBottomUICtrl::OnClickSpeed);
    _yazhuSelectButton =
        BindButton(root, "YaZhuSelect", this, &PukerGameBottomUICtrl::OnClickSelectYazhuButton);
    yaZhuPanelCtrl = engine::Ref<YaZhuPanelCtrl>(
        engine::RequireComponent<YaZhuPanelCtrl>(root, "YaZhuSelectPanel", "bet-amount picker"));
    _nowYaZhuText =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "YaZhuSelect/Text", "text"));
    _cashText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "CashText", "text"));
    _betText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "NowBet", "text"));
    _betOneText =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "Bet1/Text", "text"));
    if (_dealButton) {
        if (auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            // Kept so that OnPukerEndSpin can put the normal face back after the draw face has
            // replaced it.
            dealSprite = image->sprite;
        }
    }
    InitData();
    // Runs last, when the widgets are bound and the coin count is reset.
    ChildAwake();
}

void PukerGameBottomUICtrl::Start() {
    if (VideoPukerGameMainUICtrl* screen = Screen()) {
        screen->onPukerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PukerGameBottomUICtrl::OnPukerStartSpin));
        screen->onPukerEndSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PukerGameBottomUICtrl::OnPukerEndSpin));
        screen->onPukerDoubleStart.Subscribe(
            engine::Callback<>::Bind(this, &PukerGameBottomUICtrl::OnPukerDoubleStart));
        screen->onPukerDoubleEnd.Subscribe(
            engine::Callback<bool>::Bind(this, &PukerGameBottomUICtrl::OnPukerDoubelEnd));
        screen->onPlayerDataUpdate.Subscribe(
            engine::Callback<>::Bind(this, &PukerGameBottomUICtrl::OnPlayerDataUpdate));
    }
    // Must come before InitUI, which turns the _defleatYaZhuIndex computed here into the opening
    // bet.
    InitYaZhu();
    InitUI();
}

void PukerGameBottomUICtrl::OnDestroy() {
    // Leaves the reference alone if another bar has taken it over in the meantime.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void PukerGameBottomUICtrl::InitData() {
    VideoPukerDataMannager::nowBreauceTimes = 1;
}

void PukerGameBottomUICtrl::InitYaZhu() {
    const auto amounts =
        VideoPukerDataMannager::pukerYazhulevelValues().value_or(std::vector<std::int64_t>{});
    if (yaZhuPanelCtrl) {
        yaZhuPanelCtrl->CreateItems(amounts);
    }
    // The default bet depends on how many hands are played at once. For MultiPukers,
    // mulitPukerNowPlayerLineCount serves as a position in lineCountValue, not as the number of
    // hands itself; other games count as one hand.
    int hands = 1;
    if (GameTypeMannager::gamePlayType == GamePalyType::MultiPukers) {
        hands = VideoPukerDataMannager::lineCountValue[static_cast<size_t>(
            VideoPukerDataMannager::mulitPukerNowPlayerLineCount())];
    }
    _defleatYaZhuIndex = VideoPukerDataMannager::GetDefeabYaZhuIndex(hands);
    // The picker is positioned 0.1 after its items are created, and then hidden; until that call
    // it is not scrolled to the default.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &PukerGameBottomUICtrl::ScrollPickerToDefault), PickerDelay);
}

void PukerGameBottomUICtrl::ScrollPickerToDefault() {
    if (yaZhuPanelCtrl) {
        // _defleatYaZhuIndex counts from 0 while the picker and IntiYaZhuText count from 1, hence
        // the added one.
        yaZhuPanelCtrl->ReBuildPanle(_defleatYaZhuIndex + 1);
        yaZhuPanelCtrl->HiddenPanel();
    }
}

void PukerGameBottomUICtrl::InitUI() {
    IntiYaZhuText(_defleatYaZhuIndex + 1);
    InitSpeedButton();
    RefreshCash();
    ShowBet();
}

// Makes the chosen amount the current bet and shows it on the picker button. The index counts from
// 1, and the same method serves the opening default and a choice made in the picker.
void PukerGameBottomUICtrl::IntiYaZhuText(int index) {
    const auto amounts =
        VideoPukerDataMannager::pukerYazhulevelValues().value_or(std::vector<std::int64_t>{});
    // An empty list has to leave here, because the clamp below would get an upper bound of 0 under
    // its lower bound of 1, which std::clamp does not allow.
    if (amounts.empty()) {
        spdlog::error("The level in play offers no bet amount; the bet stays at {} cents",
                      VideoPukerDataMannager::nowBreauceBet);
        return;
    }
    // With four amounts offered, an index of 6 becomes 4 and picks amounts[3]; an index of 0
    // becomes 1 and picks amounts[0].
    const int clamped = std::clamp(index, 1, static_cast<int>(amounts.size()));
    if (clamped != index) {
        spdlog::warn("Bet amount {} is outside the {} offered; taking {}", index, amounts.size(), clamped);
    }
    const std::int64_t amount = amounts[static_cast<size_t>(clamped - 1)];
    VideoPukerDataMannager::nowBreauceBet = amount;
    if (_nowYaZhuText) {
        _nowYaZhuText->text = YaZhuPanelCtrl::AmountText(amount);
    }
}

void PukerGameBottomUICtrl::InitSpeedButton() {
    if (!_speedButton) {
        return;
    }
    const engine::Object& speed = _speedButton->Owner();
    for (size_t k = 0; k < speed.ChildCount(); ++k) {
        // Shows as many leading children as the speed level: at level 2, children 0 and 1 are on
        // and the rest are off.
        speed.Child(k)->SetActive(static_cast<int>(k) < VideoPukerDataMannager::nowSpinPukerSpeedlevel);
    }
}

void PukerGameBottomUICtrl::ShowBet() {
    // The same coin count goes to both the bet display and the label on the one-coin button.
    const std::string coins = std::to_string(VideoPukerDataMannager::nowBreauceTimes);
    if (_betText) {
        _betText->text = coins;
    }
    if (_betOneText) {
        _betOneText->text = coins;
    }
}

// Covers only the controls that change the bet or the speed. Deal and double are left out because
// they follow the stage of the hand, which the spin events handle separately.
void PukerGameBottomUICtrl::SetButtonInteractable(bool interactable) {
    Enable(_bet1button, interactable);
    Enable(_bet5button, interactable);
    Enable(_speedButton, interactable);
    Enable(_yazhuSelectButton, interactable);
}

void PukerGameBottomUICtrl::SetAbleAllButton(bool interactable) {
    SetButtonInteractable(interactable);
    Enable(_dealButton, interactable);
    Enable(_doubleButton, interactable);
}

void PukerGameBottomUICtrl::SetDoubelButtonInteractable(bool interactable) {
    Enable(_doubleButton, interactable);
}

void PukerGameBottomUICtrl::RefreshCash() {
    if (_cashText) {
        _cashText->text = TextFormat::GetMonoyString(PlayerGlobalData::PlayerDollarCount(), ',', 3);
    }
}

void PukerGameBottomUICtrl::OnClickDealButton() {
    PlayClick();
    // The picker closes first, so it does not stay open over the hand. The deal button is not
    // locked here but in OnPukerStartSpin, when the screen reports that a spin has begun.
    if (yaZhuPanelCtrl) {
        yaZhuPanelCtrl->HiddenPanel();
    }
    if (VideoPukerGameMainUICtrl* screen = Screen()) {
        screen->Spin();
    }
}

void PukerGameBottomUICtrl::OnClickDoubleButton() {
    PlayClick();
    if (VideoPukerGameMainUICtrl* screen = Screen()) {
        screen->ShowDouble();
    }
}

void PukerGameBottomUICtrl::OnClickBetOne() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet1);
    // A reference, so the clamp below writes straight into the shared coin count.
    int& coins = VideoPukerDataMannager::nowBreauceTimes;
    // The coin count walks up and down instead of wrapping: 1, 2, 3, 4, 5, 4, 3, 2, 1 and up
    // again. _betAddSgin remembers the direction between clicks and turns only at either end, so
    // after a jump to five coins the next click gives 4.
    if (coins >= MaxCoins) {
        _betAddSgin = -1;
    } else if (coins <= 1) {
        _betAddSgin = 1;
    }
    coins = std::clamp(coins + _betAddSgin, 1, MaxCoins);
    if (PukerHeadRwardShowUICtrl* header = PukerHeadRwardShowUICtrl::instance.Get()) {
        // The header counts columns from 0, so 3 coins mark column 2.
        header->ShowPurpleBack(coins - 1);
    }
    UpdateBet();
}

void PukerGameBottomUICtrl::OnClickBetFive() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet5);
    VideoPukerDataMannager::nowBreauceTimes = MaxCoins;
    if (PukerHeadRwardShowUICtrl* header = PukerHeadRwardShowUICtrl::instance.Get()) {
        header->ShowPurpleBack(MaxCoins - 1);
    }
    UpdateBet();
}

void PukerGameBottomUICtrl::OnClickSpeed() {
    PlayClick();
    int& speed = VideoPukerDataMannager::nowSpinPukerSpeedlevel;
    // Steps 1, 2, 3 and back to 1; a level above 3 also returns to 1.
    speed = speed >= MaxSpeed ? 1 : speed + 1;
    InitSpeedButton();
}

void PukerGameBottomUICtrl::OnClickSelectYazhuButton() {
    PlayClick();
    if (yaZhuPanelCtrl) {
        // The choice comes back later through IntiYaZhuText, which stores the bet; opening the
        // picker alone changes nothing.
        yaZhuPanelCtrl->ShowPanel(engine::Callback<int>::Bind(this, &PukerGameBottomUICtrl::IntiYaZhuText));
    }
}

void PukerGameBottomUICtrl::OnPukerStartSpin(int times) {
    // Both spins lock deal and double while cards are turning; the rest of this method belongs to
    // the first spin only.
    Enable(_dealButton, false);
    Enable(_doubleButton, false);
    if (times != 1) {
        return;
    }
    SetButtonInteractable(false);
    if (_dealButton) {
        if (auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            const std::string path = std::string(AppConstString::videoPukerCommonSpritePath) + "draw";
            // The face and the label change together and only if the sprite loads; otherwise the
            // button keeps its normal face and its word.
            if (auto draw = ResourceManager::instance().LoadAsset<engine::Sprite>("common", path)) {
                image->sprite = std::move(draw);
                ShowDealLabel(false);
            }
        }
    }
}

void PukerGameBottomUICtrl::OnPukerEndSpin(int times) {
    // Deal comes back after either spin, since the player needs it to draw after the first. The
    // bet and speed controls wait for the second, so the bet cannot change from this bar in the
    // middle of a hand.
    Enable(_dealButton, true);
    if (times != 2) {
        return;
    }
    SetButtonInteractable(true);
    // Doubling is offered only when the hand won something, that is when the win count is not
    // zero.
    Enable(_doubleButton, VideoPukerDataMannager::nowBreauceWinTimes != 0);
    RefreshCash();
    if (_dealButton) {
        if (auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            image->sprite = dealSprite;
        }
        ShowDealLabel(true);
    }
}

// The draw face carries its own word, so the deal label steps aside while it shows.
void PukerGameBottomUICtrl::ShowDealLabel(bool show) {
    if (engine::Object* label = _dealButton ? _dealButton->Owner().Find("Text") : nullptr) {
        label->SetActive(show);
    }
}

void PukerGameBottomUICtrl::OnPlayerDataUpdate() {
    RefreshCash();
}

void PukerGameBottomUICtrl::OnPukerDoubleStart() {
    SetAbleAllButton(false);
}

void PukerGameBottomUICtrl::OnPukerDoubelEnd(bool isWin) {
    // The order matters: this call unlocks double with all the others, and the next line then
    // locks it again unless the round was won.
    SetAbleAllButton(true);
    Enable(_doubleButton, isWin);
}
