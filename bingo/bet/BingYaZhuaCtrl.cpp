/*
 * Runs the bet screen shown before a bingo round, where the player picks the number of cards and
 * the bet per card and starts the round. Awake finds the widgets and reads the bet levels, Start
 * hooks up the back actions, and a delayed InitYaZhuUI connects the card toggles and step buttons.
 * The current choice lives in the static fields of PlayerDataMannager, which the Show methods read
 * back, while the indexes of the chosen card count and bet step are stored for the next visit.
 * OnCickStartGame checks the choice, opens the round and only then takes the gems.
 */
#include "bingo/bet/BingYaZhuaCtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/effects/ColorAnimation.h"
#include "app/format/TextFormat.h"
#include "app/guide/GuideManager.h"
#include "app/guide/GuidePanelSeam.h"
#include "app/screens/GamePlayPosManager.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "app/widgets/SetText.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/data/Saturating.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace BingoTime {

namespace {

constexpr float tipFadeSeconds = 0.5f;
constexpr float selectIntroSeconds = 2;
constexpr int gemsPerBetStep = 40;

void PlayClick() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
}

// The reference is empty both when the path has no child and when the child has no Text.
engine::Ref<engine::Text> TextAt(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<engine::Text>(child != nullptr ? child->GetComponent<engine::Text>() : nullptr);
}

std::string Grouped(std::int64_t number) {
    return TextFormat::GetMonoyString(number, ',', 3);
}

} // namespace

// The preference is keyed by currentBingoType, so each bingo type has its own remembered count. An
// index outside cardAmount is replaced by the default in the result only; this getter does not
// rewrite the stored value.
int BingYaZhuaCtrl::playerLastCardCountIndex() const {
    const int index = PrefsKeys::playerLastCardCountIndex.Get(GamePalyTypeName(currentBingoType));
    if (index < 0 || index >= static_cast<int>(PlayerDataMannager::cardAmount.size())) {
        spdlog::warn("The remembered card count {} is out of range; 2 cards are chosen", index);
        return PrefsKeys::playerLastCardCountIndex.defaultValue;
    }
    return index;
}

void BingYaZhuaCtrl::playerLastCardCountIndex(int index) const {
    PrefsKeys::playerLastCardCountIndex.Set(GamePalyTypeName(currentBingoType), index);
}

void BingYaZhuaCtrl::Awake() {
    // Both resets come before anything below reads from these classes, such as the bet levels.
    PlayerDataMannager::ResetOnGameStart();
    PlayerGlobalData::ResetOnGameStart();
    const engine::Object& root = Owner();
    m_CardList = engine::Ref<engine::Object>(engine::RequireChild(root, "YaZhuTip/UseCarList/ItemList"));
    m_TotalBetText = TextAt(root, "YaZhuTip/UseCarList/TotalBet");
    m_BitPerCardText = TextAt(root, "YaZhuTip/UseCount/Count");
    m_BingoModels = engine::Ref<engine::Object>(engine::RequireChild(root, "YaZhuTip/BingModleList"));
    m_DaJiangNumber = TextAt(root, "YaZhuTip/DaJiang/DajiangObj/Text");
    m_DajiangTip = engine::Ref<engine::Object>(engine::RequireChild(root, "DaJiangTip"));
    if (engine::Object* title = engine::RequireChild(root, "YaZhuTip/UnImportant/Title")) {
        m_Title = engine::Ref<engine::Image>(title->GetComponent<engine::Image>());
        const auto path = PlayerDataMannager::titlePath();
        if (m_Title && path) {
            // The sprite is replaced only when the load gave one, so the title otherwise keeps the
            // picture it already has.
            if (auto sprite = ResourceManager::instance().LoadAsset<engine::Sprite>("bingo", *path)) {
                m_Title->sprite = std::move(sprite);
            }
        }
    }
    BindClick(root, "BuyButton/BuyPower", engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnClickBuyPower));
    BindClick(root, "BuyButton/PlayBinoNow",
              engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnCickStartGame));
    BindClick(root, "YaZhuTip/DaJiang/DajiangObj/Tip",
              engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnClickDajiangTip));
    BindClick(root, "DaJiangTip/Content/CloseButton",
              engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnClickDaJiangTipClose));
    // Alpha drops to 0 before the fade to 1 begins, so the screen does not show at full strength
    // first.
    Owner().GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, PlayerDataMannager::openUIUseTime,
                                    ColorAnimation::LoopType::None);
    // Filtered once here, and every bet step index, the remembered one included, refers to this
    // filtered list. Levels 0, 5, 10 become 5, 10, so index 1 means a bet of 10.
    m_PerCardLevel = UsableBetLevels(PlayerDataMannager::yaZhuLevel());
    GamePlayPosManager::instance().canUseEscapeBack = true;
    SoundManager::instance().PlayBackGround(SoundType::Bingo_Background);
    currentBingoType = GameTypeMannager::gamePlayType;
}

void BingYaZhuaCtrl::Start() {
    // Subtracting the transformed origin cancels the screen's position and leaves the world size
    // of one local unit along each axis.
    const engine::Vector2 unit = Owner().TransformPoint({1, 1}) - Owner().TransformPoint({0, 0});
    PlayerDataMannager::localToWroldRate = {unit.x, unit.y, 1};
    // One callback serves both the back key and the top bar's home button. OnDestroy binds the
    // same object and method again to unsubscribe, so the two bindings must stay alike.
    const auto back = engine::Callback<>::Bind(this, &BingYaZhuaCtrl::BackDating);
    GamePlayPosManager& backKey = GamePlayPosManager::instance();
    backKey.onAnglePress.Subscribe(back);
    m_BackKey = engine::Ref<GamePlayPosManager>(&backKey);
    if (TopBarCtrl* bar = TopBarCtrl::instance.Get()) {
        bar->onClickBackHome.Subscribe(back);
        bar->topBarType(TopBarType::BingoTime);
    }
    // The controls are set up after setUpDelay, and the level-up check waits as long as the
    // fade-in started in Awake takes.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingYaZhuaCtrl::InitYaZhuUI),
                                      setUpDelay);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingYaZhuaCtrl::DoCheckUserLeveUp),
                                      PlayerDataMannager::openUIUseTime);
    TryOpenGuide();
}

void BingYaZhuaCtrl::TryOpenGuide() {
    // The bingo tutorial line's first step is offered here, last of the start actions.
    GuideManager::instance().TryOpenGuide(currentBingoType, *this, 0);
}

// Takes the index of the guide step that has ended. Step 0 leads to step 1, and the end of step 1
// starts a round: after a delay for SpecialBingo, at once for VideoBingo, not at all for other
// types. An index of -1 marks the whole guide line as done.
void BingYaZhuaCtrl::EndGuide(int index) {
    switch (index) {
    case -1:
        spdlog::info("EndType..{}", GamePalyTypeName(currentBingoType));
        GuideManager::instance().SetGuideLineOver(currentBingoType);
        break;
    case 0:
        GuideManager::instance().TryOpenGuide(currentBingoType, *this, 1);
        break;
    case 1:
        if (currentBingoType == GamePalyType::SpecialBingo) {
            GuidePanelSeam::ClosePanel(currentBingoType);
            // Bound to this screen, so it starts once and never after the screen has gone.
            SchudleManger::instance().Schudle(
                engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnCickStartGame), guideStartDelay);
        } else if (currentBingoType == GamePalyType::VideoBingo) {
            OnCickStartGame();
        }
        break;
    default:
        break;
    }
}

// Undoes the subscriptions made in Start. The key manager and the top bar may already be gone at
// this point, so each is tested first.
void BingYaZhuaCtrl::OnDestroy() {
    const auto back = engine::Callback<>::Bind(this, &BingYaZhuaCtrl::BackDating);
    if (GamePlayPosManager* backKey = m_BackKey.Get()) {
        backKey->onAnglePress.Unsubscribe(back);
    }
    if (TopBarCtrl* bar = TopBarCtrl::instance.Get()) {
        bar->onClickBackHome.Unsubscribe(back);
    }
}

// The order matters: the toggles are subscribed before the remembered one is turned on, so that
// its handler makes the selection. The bet per card is chosen only afterwards, in
// InitStartGameData, and the closing UpdateUI shows the total for both choices.
void BingYaZhuaCtrl::InitYaZhuUI() {
    if (engine::Object* list = m_CardList.Get()) {
        // Stops at the shorter of the two lists, so index is valid for cardAmount inside the
        // handler below.
        for (std::size_t k = 0; k < list->ChildCount() && k < PlayerDataMannager::cardAmount.size(); ++k) {
            engine::Object* item = list->Child(k);
            if (engine::Object* select = item->Find("Select")) {
                select->SetActive(true);
                // The resting position is read before the marker is moved. The marker then starts
                // at double size and one world unit higher, and both tweens bring it back to rest
                // over two seconds.
                const engine::Vector2 at = select->WorldPosition();
                select->SetLocalScale({2, 2});
                select->SetWorldPosition({at.x, at.y + 1});
                engine::Tween::Scale(select, 1.0f, selectIntroSeconds);
                engine::Tween::Move(select, at, selectIntroSeconds);
            }
            if (auto* toggle = item->GetComponent<engine::Toggle>()) {
                const int index = static_cast<int>(k);
                // A switch reports the toggle turned off too; only the one turned on acts.
                toggle->onValueChanged.Subscribe(
                    engine::Callback<bool>::Closure(this, [this, index](bool isOn) {
                        if (!isOn) {
                            return;
                        }
                        if (m_ClickSoundOn) {
                            PlayClick();
                        }
                        OnCardSelect(PlayerDataMannager::cardAmount[static_cast<std::size_t>(index)], index);
                    }));
            }
        }
        const auto remembered = static_cast<std::size_t>(playerLastCardCountIndex());
        if (remembered < list->ChildCount()) {
            if (auto* toggle = list->Child(remembered)->GetComponent<engine::Toggle>()) {
                // A toggle that is already on has no change to report, so the selection is made
                // directly; otherwise turning it on runs the handler above.
                if (toggle->IsOn()) {
                    OnCardSelect(PlayerDataMannager::cardAmount[remembered], static_cast<int>(remembered));
                } else {
                    toggle->SetIsOn(true);
                }
            }
        }
    }
    // Raised only now, so restoring the remembered card count makes no click while later choices
    // by the player do.
    m_ClickSoundOn = true;
    BindClick(Owner(), "YaZhuTip/UseCount/Add",
              engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnClickAddPitPerBtn));
    BindClick(Owner(), "YaZhuTip/UseCount/Reduce",
              engine::Callback<>::Bind(this, &BingYaZhuaCtrl::OnClikcReducePerBtn));
    InitStartGameData();
    UpdateUI();
}

// Stores the amount for the round but remembers the index, since the getter checks and uses it as
// a position in cardAmount.
void BingYaZhuaCtrl::OnCardSelect(int cardAmount, int index) {
    PlayerDataMannager::CardCount = cardAmount;
    playerLastCardCountIndex(index);
    UpdateUI();
}

// A valid remembered index wins. Otherwise the closest level less than 10000 away from gems / 40
// is taken: 1000 gems give a target of 25, and among 5, 10, 20, 50 the distances are 20, 15, 5,
// 25, so the bet is 20. The strict comparison keeps the earlier level on a tie. With no level to
// take, the result is 0, which StartRefusal turns down.
int BingYaZhuaCtrl::DefaultBet(const std::vector<int>& levels, int rememberedIndex, int gems) {
    if (rememberedIndex >= 0 && rememberedIndex < static_cast<int>(levels.size())) {
        return levels[static_cast<std::size_t>(rememberedIndex)];
    }
    const int target = gems / gemsPerBetStep;
    int best = 10000;
    int bet = 0;
    for (int level : levels) {
        // Widened before subtracting, so the difference of two ints cannot overflow.
        const long long distance = std::llabs(static_cast<long long>(level) - target);
        if (distance < best) {
            best = static_cast<int>(distance);
            bet = level;
        }
    }
    return bet;
}

// Drops zero and negative levels and keeps the order of the rest, which is the order StepIndex
// walks.
std::vector<int> BingYaZhuaCtrl::UsableBetLevels(const std::vector<int>& levels) {
    std::vector<int> usable;
    for (int level : levels) {
        if (level > 0) {
            usable.push_back(level);
        } else {
            spdlog::warn("The bet level {} of bingo level {} is not a positive whole number; it is left out",
                         level, PlayerGlobalData::gameNowPlayLevel);
        }
    }
    return usable;
}

// A stored -1 means no step is remembered, so it passes without a warning. Any other index outside
// the list, such as 5 with four levels, is reset to -1 in storage too, and DefaultBet then chooses
// by the gems held.
int BingYaZhuaCtrl::GetPerCardBit() const {
    int remembered = PlayerGlobalData::lastYaZhuLevel();
    if (remembered != -1 && (remembered < 0 || remembered >= static_cast<int>(m_PerCardLevel.size()))) {
        spdlog::warn("The remembered bet step {} is outside the {} bet levels; it is dropped", remembered,
                     m_PerCardLevel.size());
        PlayerGlobalData::lastYaZhuLevel(-1);
        remembered = -1;
    }
    return DefaultBet(m_PerCardLevel, remembered, PlayerGlobalData::PlayerDiamonCount());
}

int BingYaZhuaCtrl::IndexOf(const std::vector<int>& levels, int perBit) {
    const auto found = std::ranges::find(levels, perBit);
    return found != levels.end() ? static_cast<int>(found - levels.begin()) : -1;
}

int BingYaZhuaCtrl::GetIndexPerCardBit(int perBit) const {
    return IndexOf(m_PerCardLevel, perBit);
}

// Gives the neighbouring index, or -1 when there is none. In 5, 10, 20 a bet of 10 steps up to
// index 2 and down to index 0, and a bet of 20 cannot step up. A bet that is not in the list has i
// = -1, so stepping up lands on the first level and stepping down does nothing.
int BingYaZhuaCtrl::StepIndex(const std::vector<int>& levels, int perBit, int direction) {
    const int i = IndexOf(levels, perBit);
    if (direction > 0) {
        return i < static_cast<int>(levels.size()) - 1 ? i + 1 : -1;
    }
    return i > 0 ? i - 1 : -1;
}

void BingYaZhuaCtrl::StepBet(int direction) {
    PlayClick();
    // At either end next is -1, and the bet and the remembered step stay as they are, though the
    // click still sounds.
    const int next = StepIndex(m_PerCardLevel, PlayerDataMannager::PerBitCardCount, direction);
    if (next >= 0) {
        PlayerDataMannager::PerBitCardCount = m_PerCardLevel[static_cast<std::size_t>(next)];
        PlayerGlobalData::lastYaZhuLevel(next);
    }
    UpdateUI();
}

void BingYaZhuaCtrl::OnClickAddPitPerBtn() {
    StepBet(+1);
}

void BingYaZhuaCtrl::OnClikcReducePerBtn() {
    StepBet(-1);
}

// Multiplies in 64 bits and caps the result to fit the int field: 4 cards at 600,000,000 make
// 2,400,000,000, stored as 2,147,483,647. This is the figure for display; OnCickStartGame computes
// the price itself, uncapped.
void BingYaZhuaCtrl::StoreTotal() {
    const std::int64_t total =
        std::int64_t{PlayerDataMannager::CardCount} * PlayerDataMannager::PerBitCardCount;
    PlayerDataMannager::TatalBetNumber =
        static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void BingYaZhuaCtrl::InitStartGameData() {
    // Set first, because the total and the model rows below are computed from it.
    PlayerDataMannager::PerBitCardCount = GetPerCardBit();
    StoreTotal();
    ShowTatal();
    ShowBitper();
    ShowDajiangNumber();
    UpdaeBingoModel();
}

// Leaves out the jackpot text, which does not depend on the bet and is refreshed by Update.
void BingYaZhuaCtrl::UpdateUI() {
    StoreTotal();
    ShowTatal();
    ShowBitper();
    UpdaeBingoModel();
}

void BingYaZhuaCtrl::ShowTatal() {
    SetText(m_TotalBetText, Grouped(PlayerDataMannager::TatalBetNumber));
}

void BingYaZhuaCtrl::ShowBitper() {
    SetText(m_BitPerCardText, Grouped(PlayerDataMannager::PerBitCardCount));
}

void BingYaZhuaCtrl::ShowDajiangNumber() {
    SetText(m_DaJiangNumber, Grouped(PlayerDataMannager::DaJiangNumber()));
}

// Numbers below 100000 are written in full with separators, so 99999 reads 99,999; from 100000 on
// the short form is used.
std::string BingYaZhuaCtrl::FormatNumber(std::int64_t number) {
    if (number < 100000) {
        return Grouped(number);
    }
    return TextFormat::GetBigNumberString(number, "f2");
}

void BingYaZhuaCtrl::UpdaeBingoModel() {
    engine::Object* rows = m_BingoModels.Get();
    if (rows == nullptr) {
        return;
    }
    // Row k shows k + 1 times the bet per card, so a bet of 50 fills the rows with 50, 100, 150
    // and 200. Children past the fourth are left alone.
    for (std::size_t k = 0; k < rows->ChildCount() && k < 4; ++k) {
        if (engine::Object* number = rows->Child(k)->Find("Number")) {
            if (auto* text = number->GetComponent<engine::Text>()) {
                text->SetText(
                    FormatNumber(static_cast<std::int64_t>(k + 1) * PlayerDataMannager::PerBitCardCount));
            }
        }
    }
}

// Returns the first reason that applies, or an empty string when the round may start. It reads
// only its arguments, so the rule can be checked without a screen.
std::string BingYaZhuaCtrl::StartRefusal(bool hasLevelEntry, const std::vector<int>& levels, int perCard) {
    if (!hasLevelEntry) {
        return "the level table has no entry for the bingo level in play";
    }
    if (levels.empty() || std::ranges::any_of(levels, [](int level) { return level <= 0; })) {
        return "the level's bet levels are empty or not positive";
    }
    if (perCard <= 0) {
        return "no bet per card is chosen";
    }
    return {};
}

// Works through the obstacles in order: already started, refused, too few gems, round not opened.
// Each of them returns before m_Started is set, so the player can press again, while after a
// success a second press or the guide's delayed start cannot charge twice.
void BingYaZhuaCtrl::OnCickStartGame() {
    if (m_Started) {
        return;
    }
    const std::string refusal = StartRefusal(
        PlayerDataMannager::GetGameDataByGameLevel(PlayerGlobalData::gameNowPlayLevel).has_value(),
        m_PerCardLevel, PlayerDataMannager::PerBitCardCount);
    if (!refusal.empty()) {
        spdlog::error("Bingo cannot start: {}", refusal);
        PlayClick();
        return;
    }
    // Kept in 64 bits, so the comparison with the gems sees the real price even where the
    // displayed total is capped.
    const std::int64_t total =
        std::int64_t{PlayerDataMannager::CardCount} * PlayerDataMannager::PerBitCardCount;
    if (PlayerGlobalData::PlayerDiamonCount() < total) {
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Gems, {});
        PlayClick();
        return;
    }
    // The bet is paid only for a round that opened, so a broken round screen costs nothing.
    if (!OpenGameManUI()) {
        spdlog::error("The bingo round did not open; nothing is paid");
        return;
    }
    m_Started = true;
    // A negative amount takes gems away; the check above has made sure that the total was covered.
    PlayerGlobalData::AddPlayerDiamonCount(static_cast<int>(-total));
    PlayClick();
    PlayerGlobalData::playerNowPlayTime(SaturatingAdd(PlayerGlobalData::playerNowPlayTime(), 1));
}

// Static and free of screen state, so it can be passed as a callback that needs no living bet
// screen.
void BingYaZhuaCtrl::CloseBetScreen() {
    UIManager::instance().Close(UIType::BingoTimeYaZhu, true, false);
}

// The flag is read as soon as the call returns, so only a screen reported during the call counts
// as opened. It is shared with the callback so that it stays valid even if the callback is kept
// longer than this function runs. The bet screen closes after a delay, and only if the round
// opened.
bool BingYaZhuaCtrl::OpenGameManUI() {
    auto opened = std::make_shared<bool>(false);
    GameTypeMannager::instance().OpenBingoMainGame(
        GameTypeMannager::ScreenCallback::Closure(nullptr, [opened](engine::Object*) { *opened = true; }));
    if (*opened) {
        SchudleManger::instance().Schudle(engine::Callback<>::Stateless(nullptr, &CloseBetScreen),
                                          PlayerDataMannager::colseUIUseTime);
    }
    return *opened;
}

void BingYaZhuaCtrl::OnClickBuyPower() {
    PlayClick();
    UIManager::instance().OpenUI(UIType::BingoTimeShop);
}

void BingYaZhuaCtrl::OnClickDajiangTip() {
    PlayClick();
    if (engine::Object* tip = m_DajiangTip.Get()) {
        auto* group = tip->GetOrAddComponent<engine::CanvasGroup>();
        // Made transparent before it is activated, so the tip does not flash up at full strength
        // ahead of its fade.
        group->alpha = 0;
        tip->SetActive(true);
        engine::Tween::Fade(group, 1, tipFadeSeconds);
    }
}

void BingYaZhuaCtrl::OnClickDaJiangTipClose() {
    PlayClick();
    if (engine::Object* tip = m_DajiangTip.Get()) {
        engine::Tween::Fade(tip->GetOrAddComponent<engine::CanvasGroup>(), 0, tipFadeSeconds);
    }
    // Hiding waits for the same time as the fade, since switching the tip off at once would cut
    // the fade short.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingYaZhuaCtrl::HideDaJiangTip),
                                      tipFadeSeconds);
}

void BingYaZhuaCtrl::HideDaJiangTip() {
    if (engine::Object* tip = m_DajiangTip.Get()) {
        tip->SetActive(false);
    }
}

void BingYaZhuaCtrl::BackDating() {
    // The bet screen's closing is handed over as a callback instead of being done here.
    GameTypeMannager::instance().OpenDating(false, engine::Callback<>::Stateless(nullptr, &CloseBetScreen));
}

void BingYaZhuaCtrl::DoCheckUserLeveUp() {
    PlayerGlobalData::CheckLevelUpStates({});
}

// Raises the jackpot by one second's amount each time more than a second has built up. With frames
// of 0.4 s the sum runs 0.4, 0.8, 1.2, and the third frame adds once; the count then restarts from
// 0.
void BingYaZhuaCtrl::Update() {
    m_UpdateJackpot += engine::Time::Delta();
    if (m_UpdateJackpot <= 1) {
        return;
    }
    m_UpdateJackpot = 0;
    // The saturating sum keeps a very large jackpot from overflowing.
    PlayerDataMannager::DaJiangNumber(SaturatingAdd(
        PlayerDataMannager::DaJiangNumber(), std::int64_t{PlayerDataMannager::bigJiangAddPerSecode()}));
    ShowDajiangNumber();
}

} // namespace BingoTime
