/*
 * Turns button presses into calls on the table and into the shared coins, speed and denomination,
 * and follows the table's events to lock and unlock its buttons. A press does not wait for a
 * result: the events for the start and end of a spin or a double-up come back later and set the
 * button states, the deal button's face and the cash text. Awake finds the widgets, and Start then
 * subscribes to the table and fills in the texts. The table is looked up at the time of use, so
 * without one those calls are skipped.
 */
#include "poker/table/superseded/PokerBottomUI.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConstString.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/YaZhuPanelCtrl.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/rules/GameDefine.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"
#include "poker/table/superseded/PokerRewardDisplyUI.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <spdlog/spdlog.h>

namespace {

constexpr int MaxCoins = 5;
constexpr int MaxSpeed = 5;
constexpr double PickerDelay = 0.1;

// Subscribes the bar's handler to the button's click. A button that is not found gives an empty
// reference, which the later uses test before touching it.
engine::Ref<AnimButton> BindButton(engine::Object& root, const char* path, PokerBottomUI* bar,
                                   void (PokerBottomUI::*handler)()) {
    auto* button = engine::RequireComponent<AnimButton>(root, path, "button");
    if (button != nullptr) {
        button->onClick().Subscribe(engine::Callback<>::Bind(bar, handler));
    }
    return engine::Ref<AnimButton>(button);
}

engine::Ref<engine::Text> FindText(engine::Object& root, const char* path) {
    return engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, path, "text"));
}

void Enable(const engine::Ref<AnimButton>& button, bool open) {
    if (button) {
        button->interactable(open);
    }
}

void PlayClick() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
}

GamePanel* Table() {
    return GamePanel::instance.Get();
}

void MarkColumn(int coins) {
    if (PokerRewardDisplyUI* display = PokerRewardDisplyUI::instance.Get()) {
        display->ShowPurpleBackGround(coins);
    }
}

} // namespace

// The division is done in float so that to_chars, given no precision, writes the fewest digits
// that read back as the same float: 150 cents become 1.5. Should the conversion fail, the whole
// dollars are shown, so 150 would give 1.
std::string PokerBottomUI::DenominationText(std::int64_t cents) {
    const float dollars = static_cast<float>(cents) / 100.0F;
    std::array<char, 32> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), dollars, std::chars_format::fixed);
    return "$ " + (error == std::errc{} ? std::string(digits.data(), end) : std::to_string(cents / 100));
}

void PokerBottomUI::Awake() {
    instance = engine::Ref<PokerBottomUI>(this);
    engine::Object& root = Owner();
    _dealButton = BindButton(root, "Deal", this, &PokerBottomUI::OnClickDealButton);
    _doubleButton = BindButton(root, "Double", this, &PokerBottomUI::OnClickDoubleButton);
    _bet5button = BindButton(root, "Bet5", this, &PokerBottomUI::OnClickBetFive);
    _bet1button = BindButton(root, "Bet1", this, &PokerBottomUI::OnClickBetOne);
    _speedButton = BindButton(root, "Speed", this, &PokerBottomUI::OnClickSpeed);
    _yazhuSelectButton = BindButton(root, "YaZhuSelect", this, &PokerBottomUI::OnClickSelectYazhuButton);
    // There is no win to double yet; the end of a winning draw opens this button.
    Enable(_doubleButton, false);
    _nowYaZhuText = FindText(root, "YaZhuSelect/Text");
    _cashText = FindText(root, "CashText");
    _betText = FindText(root, "NowBet");
    _betOneText = FindText(root, "Bet1/Text");
    _picker = engine::Ref<YaZhuPanelCtrl>(
        engine::RequireComponent<YaZhuPanelCtrl>(root, "YaZhuSelectPanel", "bet-amount picker"));
    // The face set up in the scene is kept here because OnPokerStartSpin replaces it with the draw
    // face and OnPokerEndSpin needs it to switch back.
    if (_dealButton) {
        if (const auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            _dealSprite = image->sprite;
        }
    }
}

void PokerBottomUI::Start() {
    if (GamePanel* table = Table()) {
        table->onPokerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &PokerBottomUI::OnPokerStartSpin));
        table->onPokerEndSpin.Subscribe(engine::Callback<int>::Bind(this, &PokerBottomUI::OnPokerEndSpin));
        table->onPlayerDataUpdate.Subscribe(
            engine::Callback<>::Bind(this, &PokerBottomUI::OnPlayerDataUpdate));
        table->onPokerDoubleStart.Subscribe(
            engine::Callback<>::Bind(this, &PokerBottomUI::OnPokerDoubleStart));
        table->onPokerDoubleEnd.Subscribe(
            engine::Callback<bool>::Bind(this, &PokerBottomUI::OnPokerDoubleEnd));
    } else {
        spdlog::error("The earlier table bar stands beside no table; its buttons do nothing");
    }
    // This order matters: InitDownBetInfo reads the stored denomination index, and InitUI then
    // applies it. Reversed, InitUI would apply the field's initial 0 and store that over the
    // player's choice.
    InitDownBetInfo();
    InitUI();
}

void PokerBottomUI::OnDestroy() {
    // The shared reference is cleared just when it still points at this bar, so a newer bar that
    // has already taken its place stays reachable.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void PokerBottomUI::InitDownBetInfo() {
    if (_picker) {
        _picker->CreateItems(GameDefine::BetBaseInfo);
    }
    GamePanel* table = Table();
    _defleatYaZhuIndex =
        table != nullptr ? table->Round().GetDefaultBetStart(0) : GameManager::DefaultBetIndex;
    // The callback takes no argument and reads the index from the field when it fires, so the
    // field has to be set before then.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PokerBottomUI::ScrollPickerToDefault),
                                      PickerDelay);
}

void PokerBottomUI::ScrollPickerToDefault() {
    if (_picker) {
        // The stored index counts from 0 and the picker's numbers from 1, hence the added one.
        _picker->ReBuildPanle(_defleatYaZhuIndex + 1);
        _picker->HiddenPanel();
    }
}

void PokerBottomUI::InitUI() {
    IntiYaZhuText(_defleatYaZhuIndex + 1);
    ShowSpeed();
    RefreshCash();
    ShowBet();
}

// Applies a denomination by its number counted from 1; the picker calls it with the player's
// choice and InitUI with the stored one. Number 3 gives i = 2, the third entry. Numbers below 1
// take the first entry and numbers past the end take the last, so the lookup stays inside the
// list, which must not be empty. The index is stored for the paytable in play, and the cents go to
// m_BetBase, from which the next stake is worked out.
void PokerBottomUI::IntiYaZhuText(int index) {
    const int last = static_cast<int>(GameDefine::BetBaseInfo.size()) - 1;
    const int i = std::clamp(index - 1, 0, last);
    if (index - 1 > last) {
        spdlog::warn("Denomination {} is beyond the {} offered; taking the last", index, last + 1);
    }
    if (GamePanel* table = Table()) {
        table->Round().SetLastBetIndex(i);
    }
    GameManager::m_BetBase = GameDefine::BetBaseInfo[static_cast<std::size_t>(i)];
    if (_nowYaZhuText) {
        _nowYaZhuText->text = DenominationText(GameManager::m_BetBase);
    }
}

void PokerBottomUI::ShowSpeed() {
    const engine::Object* grid = _speedButton ? _speedButton->Owner().Find("Grid") : nullptr;
    if (grid == nullptr) {
        return;
    }
    const int speed = GameManager::LastSpeedIndex();
    for (std::size_t j = 0; j < grid->ChildCount(); ++j) {
        // Lights as many marks as the speed: at speed 3, children 0, 1 and 2 are on and the rest
        // are off.
        grid->Child(j)->SetActive(static_cast<int>(j) < speed);
    }
}

void PokerBottomUI::RefreshCash() {
    if (_cashText) {
        _cashText->text = TextFormat::GetMonoyString(PlayerGlobalData::PlayerDollarCount(), ',', 3);
    }
}

void PokerBottomUI::ShowBet() {
    const std::string coins = std::to_string(GameManager::m_BetMulti());
    if (_betText) {
        _betText->text = coins;
    }
    if (_betOneText) {
        _betOneText->text = coins;
    }
}

void PokerBottomUI::OnClickDealButton() {
    PlayClick();
    if (GamePanel* table = Table()) {
        // One button serves both the deal and the draw, so no stage is passed; the table has to
        // know which one is due.
        table->Spin();
    }
}

void PokerBottomUI::OnClickDoubleButton() {
    PlayClick();
    if (GamePanel* table = Table()) {
        table->StartDouble();
    }
}

// Steps the coins up to the maximum and back down, one per click. The direction is turned at the
// two ends and remembered in between: from 4 going up the click gives 5, the next one turns the
// sign and gives 4, and so on down to 1. After Bet Five the next click therefore gives 4.
void PokerBottomUI::OnClickBetOne() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet1);
    const int coins = GameManager::m_BetMulti();
    if (coins >= MaxCoins) {
        _betAddSgin = -1;
    } else if (coins <= 1) {
        _betAddSgin = 1;
    }
    GameManager::m_BetMulti(std::clamp(coins + _betAddSgin, 1, MaxCoins));
    // The value is read back after storing, so the marked column matches the coins the stake will
    // use.
    MarkColumn(GameManager::m_BetMulti());
    ShowBet();
}

void PokerBottomUI::OnClickBetFive() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::clickBet5);
    GameManager::m_BetMulti(MaxCoins);
    MarkColumn(MaxCoins);
    ShowBet();
}

void PokerBottomUI::OnClickSpeed() {
    PlayClick();
    const int next = GameManager::LastSpeedIndex() + 1;
    // Past the highest speed the setting starts over: 5 + 1 is 6, which is above MaxSpeed and
    // becomes 1.
    GameManager::LastSpeedIndex(next > MaxSpeed ? 1 : next);
    ShowSpeed();
}

void PokerBottomUI::OnClickSelectYazhuButton() {
    PlayClick();
    if (_picker) {
        _picker->ShowPanel(engine::Callback<int>::Bind(this, &PokerBottomUI::IntiYaZhuText));
    }
}

// Covers the controls that change the bet or the speed, leaving out deal and double, which open
// and close at other moments of a round.
void PokerBottomUI::SetSeriesInteractable(bool open) {
    Enable(_bet1button, open);
    Enable(_bet5button, open);
    Enable(_speedButton, open);
    Enable(_yazhuSelectButton, open);
}

void PokerBottomUI::SetAllInteractable(bool open) {
    SetSeriesInteractable(open);
    Enable(_dealButton, open);
    Enable(_doubleButton, open);
}

// Spin 1 is the deal and spin 2 the draw. Both shut the deal and double buttons while cards move,
// but the bet controls are shut at the deal and stay so until the draw ends, so the stake cannot
// be changed from here in mid-round.
void PokerBottomUI::OnPokerStartSpin(int n) {
    Enable(_dealButton, false);
    Enable(_doubleButton, false);
    if (n != 1) {
        return;
    }
    SetSeriesInteractable(false);
    if (_dealButton) {
        if (auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            const std::string path = AppConstString::VPCommonSpritePath + "draw";
            // The label is hidden after the draw face has loaded. If loading fails, the old face
            // and its label stay together.
            if (auto draw = ResourceManager::instance().LoadAsset<engine::Sprite>("common", path)) {
                image->sprite = std::move(draw);
                ShowDealLabel(false);
            }
        }
    }
    if (_picker) {
        _picker->HiddenPanel();
    }
}

void PokerBottomUI::OnPokerEndSpin(int n) {
    // Opens after the deal as well, because the same button then starts the draw.
    Enable(_dealButton, true);
    if (n != 2) {
        return;
    }
    SetSeriesInteractable(true);
    // The round's win must already be settled when this event arrives, as it decides whether the
    // double-up is offered.
    Enable(_doubleButton, GameManager::m_WinDollarRound != 0);
    RefreshCash();
    if (_dealButton) {
        if (auto* image = _dealButton->Owner().GetComponent<engine::Image>()) {
            image->sprite = _dealSprite;
        }
        ShowDealLabel(true);
    }
}

// The draw face carries its own word, so the deal label steps aside while it shows.
void PokerBottomUI::ShowDealLabel(bool show) {
    if (engine::Object* label = _dealButton ? _dealButton->Owner().Find("Text") : nullptr) {
        label->SetActive(show);
    }
}

void PokerBottomUI::OnPlayerDataUpdate() {
    RefreshCash();
}

void PokerBottomUI::OnPokerDoubleStart() {
    SetAllInteractable(false);
}

void PokerBottomUI::OnPokerDoubleEnd(bool won) {
    SetAllInteractable(true);
    // Must follow the call above, which opens the double button too; after a loss this line shuts
    // it again.
    Enable(_doubleButton, won);
}
