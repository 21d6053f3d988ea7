/*
 * Draws what lies over a running bingo round: the count-in, the game-over tip, the offers of extra
 * time and of a rocket, the rocket's flight and the pool tip. The waits run through the scheduler,
 * and each delayed step looks the round up again, since it may have ended or gone in the meantime.
 * A time-out leads through the tip to the offers, then either back into play or on to the summary.
 * The purchase counts steer that path: once something has been bought, a later time-out offers
 * nothing more. A rocket's flight runs as a routine that daubs cells as it passes them and tells
 * the round when the last open sweep is done.
 */
#include "bingo/round/BingoTimeReadingUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/UIAnimation.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

#include <string>

namespace BingoTime {

namespace {

constexpr float tipCloseSeconds = 0.3f;

BingoGameUiCtrl* Round() {
    return BingoGameUiCtrl::instance.Get();
}

void PlayBingo(std::string_view sound) {
    SoundManager::instance().PlayBingoSound(sound);
}

} // namespace

// Wires one button by its path under the overlay. A path that is missing or holds no Button is
// skipped, so the rest of the screen still works without it.
void BingoTimeReadingUICtrl::Bind(const char* path, void (BingoTimeReadingUICtrl::*handler)()) {
    engine::Object* child = engine::RequireChild(Owner(), path);
    if (auto* button = child != nullptr ? child->GetComponent<engine::Button>() : nullptr) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, handler));
    }
}

void BingoTimeReadingUICtrl::Awake() {
    instance = engine::Ref<BingoTimeReadingUICtrl>(this);
    const engine::Object& root = Owner();
    m_all = engine::Ref<engine::Object>(engine::RequireChild(root, "All"));
    m_Reading123 = engine::Ref<engine::Object>(engine::RequireChild(root, "All/Read123"));
    m_ReadGo = engine::Ref<engine::Object>(engine::RequireChild(root, "All/ReadGo"));
    m_BuyTime = engine::Ref<engine::Object>(engine::RequireChild(root, "BuyTime"));
    if (engine::Object* coins = engine::RequireChild(root, "BuyTime/content/CoinText")) {
        m_BuyTimeCoinText = engine::Ref<engine::Text>(coins->GetComponent<engine::Text>());
    }
    m_GameOverTip = engine::Ref<engine::Object>(engine::RequireChild(root, "GameOverTip"));
    m_BoundsPoolTip = engine::Ref<engine::Object>(engine::RequireChild(root, "BounsPoolTip"));
    m_BuyHouJian = engine::Ref<engine::Object>(engine::RequireChild(root, "BuyHuoJian"));
    m_HuoJianAnimation =
        engine::Ref<engine::Object>(engine::RequireChild(root, "HuoJianEffect/HuoJianAnimation"));
    m_BuyHuoJianButton = engine::Ref<engine::Object>(engine::RequireChild(root, "HuoJianEffect/HuoJian"));
    Bind("BuyTime/content/Buy10Btn", &BingoTimeReadingUICtrl::OnClickBuy10Btn);
    Bind("BuyTime/content/Buy20Btn", &BingoTimeReadingUICtrl::OnClickBuy20Btn);
    Bind("BuyTime/content/CloseBtn", &BingoTimeReadingUICtrl::OnClickBuyClose);
    Bind("BounsPoolTip/Content/StartNow", &BingoTimeReadingUICtrl::OnClickStartNow);
    Bind("BuyHuoJian/content/Buy", &BingoTimeReadingUICtrl::OnBuyHuoJian);
    Bind("BuyHuoJian/content/NoBuy", &BingoTimeReadingUICtrl::OnNoBuyHuoJian);
    Bind("HuoJianEffect/HuoJian", &BingoTimeReadingUICtrl::OnClickShowBuyHuoJian);
    for (const auto* hidden : {&m_BuyTime, &m_GameOverTip, &m_Reading123, &m_ReadGo, &m_all}) {
        SetActive(*hidden, false);
    }
    // Runs last, so an override finds the references filled, the buttons bound and these panels
    // hidden.
    ChildAwake();
}

void BingoTimeReadingUICtrl::Start() {
    ChildStart();
}

// Shows the count-in and keeps `callback` until FinishReading123 runs it, countInSeconds later.
// There is one slot, so a second call before then replaces the first callback.
void BingoTimeReadingUICtrl::ShowReading123(engine::Callback<> callback) {
    PlayBingo(SoundType::go321);
    SetActive(m_all, true);
    SetActive(m_Reading123, true);
    if (engine::Object* pictures = m_Reading123.Get()) {
        pictures->GetOrAddComponent<UIAnimation>()->m_TimeInterval = 1;
    }
    m_ReadingDone = std::move(callback);
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::FinishReading123), countInSeconds);
}

void BingoTimeReadingUICtrl::FinishReading123() {
    if (engine::Object* pictures = m_Reading123.Get()) {
        if (auto* flip = pictures->GetComponent<UIAnimation>()) {
            // Removing the flip component makes the next count-in add a new one through
            // GetOrAddComponent instead of reusing one that has already run.
            GetScene().Destroy(flip);
        }
    }
    SetActive(m_Reading123, false);
    SetActive(m_all, false);
    // The slot is emptied before the callback runs, so a callback that starts another count-in can
    // store its own without it being wiped afterwards.
    std::exchange(m_ReadingDone, {}).Invoke();
}

void BingoTimeReadingUICtrl::ShowReadGo(engine::Callback<> callback) {
    PlayBingo(SoundType::ready_go);
    SetActive(m_all, true);
    SetActive(m_ReadGo, true);
    m_ReadGoDone = std::move(callback);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::FinishReadGo),
                                      readyGoSeconds);
}

void BingoTimeReadingUICtrl::FinishReadGo() {
    SetActive(m_ReadGo, false);
    SetActive(m_all, false);
    std::exchange(m_ReadGoDone, {}).Invoke();
}

// Ends the round on screen. A time-out takes the path with offers; a direct end withdraws the
// offers and goes to the summary.
void BingoTimeReadingUICtrl::DoGameOver(bool isDirctToGameSumary) {
    if (!isDirctToGameSumary) {
        ShowGameOver();
        return;
    }
    // A blackout closes whatever a time-out before it offered.
    HideenBuyTime();
    HideRocketOffer();
    // Both delays count from this call, not from each other, so directSummarySeconds has to be
    // longer than tipSeconds for the tip to be seen at all.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(this, [this] { SetActive(m_GameOverTip, true); }), tipSeconds);
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::CloseIntoSummary), directSummarySeconds);
}

void BingoTimeReadingUICtrl::ShowGameOver() {
    SetActive(m_GameOverTip, true);
    // After a purchase there is no second offer. For example, with 10 seconds bought once,
    // m_BuyTimeCount is 1, so the next time-out shows the tip and, tipSeconds later,
    // OpenBuyTimeLater goes to the summary.
    if (m_BuyTimeCount > 0 || m_BuyHuoJianCount > 0) {
        DoOpenBuyTime(static_cast<float>(tipSeconds));
        HideenBuyHuoJianButton();
        return;
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::ShowTipThenOffer), tipSeconds);
}

void BingoTimeReadingUICtrl::ShowTipThenOffer() {
    SetActive(m_GameOverTip, false);
    // A blackout since the time-out has closed the offer.
    if (const BingoGameUiCtrl* round = Round(); round == nullptr || !round->CanBuyTime()) {
        return;
    }
    ShowBuyHuoButton();
    OpenBuyTimeLater();
}

// Decides about the time popup after `time` seconds, or within this call when `time` is zero or
// less.
void BingoTimeReadingUICtrl::DoOpenBuyTime(float time) {
    if (time <= 0) {
        OpenBuyTimeLater();
        return;
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::OpenBuyTimeLater), time);
}

// Settles what follows a time-out from what was bought. Time without a rocket goes to the summary;
// nothing bought opens the popup if the round can still take time. With a rocket bought it does
// nothing, because the rocket's own course ends the round.
void BingoTimeReadingUICtrl::OpenBuyTimeLater() {
    const bool timeBought = m_BuyTimeCount > 0;
    const bool rocketBought = m_BuyHuoJianCount > 0;
    const BingoGameUiCtrl* round = Round();
    if (timeBought && !rocketBought) {
        CloseIntoSummary();
    } else if (!timeBought && !rocketBought && m_IsShowBuyTime && round != nullptr && round->CanBuyTime()) {
        ShowBuyTime();
    }
}

void BingoTimeReadingUICtrl::DoGameOverForSpecialGuide() {
    SetActive(m_GameOverTip, true);
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::CloseIntoSummary), tipSeconds);
}

void BingoTimeReadingUICtrl::CloseIntoSummary() {
    if (BingoGameUiCtrl* round = Round()) {
        round->ColoseGameUI(UIType::BingoTimeSumary);
    }
}

void BingoTimeReadingUICtrl::ShowBuyTime() {
    SetActive(m_BuyTime, true);
    // Called here only to refresh the coin text; the count it takes is ignored.
    OnBuyCoinSucess(0);
}

void BingoTimeReadingUICtrl::HideenBuyTime() {
    SetActive(m_BuyTime, false);
}

void BingoTimeReadingUICtrl::OnClickBuy10Btn() {
    BuyTime(10, PlayerDataMannager::costBuyTime10);
}

void BingoTimeReadingUICtrl::OnClickBuy20Btn() {
    BuyTime(20, PlayerDataMannager::costBuyTime20);
}

// Sells `seconds` for `price` coins. The checks run in order: popup still open, round still able
// to take time, enough coins. Nothing is charged until all three hold.
void BingoTimeReadingUICtrl::BuyTime(int seconds, std::int64_t price) {
    PlayBingo(SoundType::click);
    // A popup already answered (a second press in the same moment) buys nothing more.
    if (!m_BuyTime || !m_BuyTime->ActiveSelf()) {
        return;
    }
    BingoGameUiCtrl* round = Round();
    if (round == nullptr || !round->CanBuyTime()) {
        spdlog::info("The round is over; no time is sold");
        HideenBuyTime();
        return;
    }
    // A balance equal to the price is enough and leaves zero. With too few coins the popup stays
    // open behind the shop, so the player can press again after buying, and the shop's callback
    // updates the balance shown.
    if (PlayerGlobalData::PlayerCoinCount() < price) {
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(
            ShopType::Coins, engine::Callback<int>::Bind(this, &BingoTimeReadingUICtrl::OnBuyCoinSucess));
        return;
    }
    PlayerGlobalData::AddPlayerDollarCount(-price);
    ++m_BuyTimeCount;
    // The price goes along with the seconds so that the round can return exactly what was paid if
    // it cannot resume.
    round->AddBoughtTime(seconds, price);
    HideenBuyTime();
    PlayBingo(SoundType::add_time);
    HideenBuyHuoJianButton();
}

// Turning down more time ends the round at once, with no further tip or delay.
void BingoTimeReadingUICtrl::OnClickBuyClose() {
    PlayBingo(SoundType::click);
    HideenBuyTime();
    CloseIntoSummary();
}

void BingoTimeReadingUICtrl::OnBuyCoinSucess(int /*count*/) {
    if (engine::Text* coins = m_BuyTimeCoinText.Get()) {
        coins->SetText(std::to_string(PlayerGlobalData::PlayerCoinCount()));
    }
}

// The rocket button and the next-ball button trade places: showing this one hides the other, and
// HideenBuyHuoJianButton reverses it when play resumes.
void BingoTimeReadingUICtrl::ShowBuyHuoButton() {
    SetActive(m_BuyHuoJianButton, true);
    if (BingoGameUiCtrl* round = Round()) {
        round->ShowAndHidenNextBallButton(false);
    }
}

void BingoTimeReadingUICtrl::HideenBuyHuoJianButton() {
    SetActive(m_BuyHuoJianButton, false);
    if (BingoGameUiCtrl* round = Round()) {
        round->ShowAndHidenNextBallButton(true);
    }
}

void BingoTimeReadingUICtrl::OnClickShowBuyHuoJian() {
    PlayBingo(SoundType::click);
    SetActive(m_BuyHouJian, true);
    // Keeps a later OpenBuyTimeLater from opening the time popup over the rocket box. Declining
    // the rocket still brings the popup up, because OnNoBuyHuoJian calls ShowBuyTime directly and
    // that does not read this flag.
    m_IsShowBuyTime = false;
}

// Takes down both the box and its button but, unlike HideenBuyHuoJianButton, does not bring the
// next-ball button back, since no more balls are to be called.
void BingoTimeReadingUICtrl::HideRocketOffer() {
    SetActive(m_BuyHouJian, false);
    SetActive(m_BuyHuoJianButton, false);
}

void BingoTimeReadingUICtrl::OnBuyHuoJian() {
    if (m_PurchasePending) {
        spdlog::info("A rocket purchase is already under way; the press is ignored");
        return;
    }
    // Asked before the store opens, so that no money is taken for a rocket the round would not
    // pay. The box may have stayed open while the round ended.
    if (const BingoGameUiCtrl* round = Round(); round == nullptr || !round->CanTakeRocket()) {
        spdlog::info("The round has ended; no rocket is sold");
        SetActive(m_BuyHouJian, false);
        return;
    }
    const int goods = GameTypeMannager::gamePlayType == GamePalyType::SpecialBingo ? IAPGoods::specialRocket
                                                                                   : IAPGoods::videoRocket;
    // The store may answer after this overlay is gone, so the callback captures nothing and finds
    // the overlay through `instance`.
    const auto onBought =
        engine::Callback<bool, std::string>::Closure(nullptr, [](bool success, const std::string&) {
            BingoTimeReadingUICtrl* overlay = instance.Get();
            if (overlay == nullptr) {
                if (success) {
                    spdlog::error("A rocket was bought but its round is gone; nothing fires");
                }
                return;
            }
            // A cancelled or failed purchase lets the player try again.
            overlay->m_PurchasePending = false;
            if (success) {
                overlay->BuyHuoJianSucess();
            }
        });
    m_PurchasePending = StoreInAppPurchManager::instance().Purch(goods, onBought);
}

void BingoTimeReadingUICtrl::BuyHuoJianSucess() {
    HideenBuyTime();
    PlayBingo(SoundType::click);
    // Counted before the round fires the rocket, so an OpenBuyTimeLater that is still scheduled
    // sees the purchase and opens no time popup.
    ++m_BuyHuoJianCount;
    SetActive(m_BuyHouJian, false);
    SetActive(m_BuyHuoJianButton, false);
    if (BingoGameUiCtrl* round = Round()) {
        round->UseHuoJian();
    }
}

void BingoTimeReadingUICtrl::OnNoBuyHuoJian() {
    PlayBingo(SoundType::close_menu);
    SetActive(m_BuyHouJian, false);
    ShowBuyTime();
}

// Flies a copy of the rocket picture from `startPos` to `endPos` in `time` seconds and daubs
// `cells`, which are indices into the card's grid, as it passes them. When no copy can be made,
// the cells are daubed within this call and no sweep is opened.
void BingoTimeReadingUICtrl::ShowHuoJianAnimation(engine::Vector2 startPos, engine::Vector2 endPos,
                                                  float time, engine::Ref<BingoTimeGamePanelCtrl> card,
                                                  std::vector<int> cells) {
    const BingoToolUiCtrl* hud = BingoToolUiCtrl::instance.Get();
    engine::Object* source = m_HuoJianAnimation.Get();
    engine::Object* rocket =
        hud != nullptr && source != nullptr ? hud->CopyPattern(*source, Owner()) : nullptr;
    if (rocket == nullptr) {
        // Without a rocket picture the line is still completed.
        if (BingoTimeGamePanelCtrl* live = card.Get()) {
            const BingoGameUiCtrl::RocketSweep sweep;
            for (int index : cells) {
                if (BingoGirdNode* cell = live->gird() != nullptr ? live->gird()->Node(index) : nullptr) {
                    cell->SetNodeSelectd(true, true, false);
                    cell->SetNodeItemType(ItemType::BingoEffect, true);
                }
            }
        }
        return;
    }
    rocket->SetName("HuoJianFlight");
    rocket->SetActive(true);
    rocket->SetWorldPosition(startPos);
    engine::Tween::Move(rocket, endPos, time);
    // Counted before the routine starts, so that a sweep which ends straight away still finds
    // itself in the count.
    ++m_OpenSweeps;
    StartRoutine(Sweep(engine::Ref<engine::Object>(rocket), endPos, std::move(card), std::move(cells)));
}

// Does one frame of a flight. Flying means cells are still waiting, Daubed that none are left, and
// Landed that the rocket has reached `endPos` and been destroyed. Height grows upwards, so the
// rocket has to fly up for this to work.
BingoTimeReadingUICtrl::SweepStep
BingoTimeReadingUICtrl::ChangeHuoJianGirdNode(engine::Object& rocket, engine::Vector2 endPos,
                                              const engine::Ref<BingoTimeGamePanelCtrl>& card,
                                              const std::vector<int>& cells) {
    const float height = rocket.WorldPosition().y;
    if (height >= endPos.y) {
        rocket.GetScene().Destroy(&rocket);
        return SweepStep::Landed;
    }
    BingoTimeGamePanelCtrl* live = card.Get();
    BingoTimeGird* grid = live != nullptr ? live->gird() : nullptr;
    // With the card gone there is nothing left to daub. Reporting Daubed lets the round stop
    // waiting while the picture flies on to its end.
    if (grid == nullptr) {
        return SweepStep::Daubed;
    }
    // Held for this call only, not across frames, so a daub the player makes between two steps
    // still counts as the player's.
    const BingoGameUiCtrl::RocketSweep sweep;
    bool left = false;
    for (int index : cells) {
        BingoGirdNode* cell = grid->Node(index);
        // BingoEffect doubles as the mark of a finished cell. Without this test a passed cell
        // would be daubed again each frame.
        if (cell == nullptr || cell->itemType == ItemType::BingoEffect) {
            continue;
        }
        // With the rocket at height 300, a cell at 250 is daubed now, while one at 350 sets `left`
        // and the step returns Flying. A cell level with the rocket waits for a later frame.
        if (cell->WorldPosition().y < height) {
            cell->SetNodeSelectd(true, true, false);
            cell->SetNodeItemType(ItemType::BingoEffect, true);
        } else {
            left = true;
        }
    }
    return left ? SweepStep::Flying : SweepStep::Daubed;
}

// Steps one rocket each frame until it lands or its object is gone. The parameters are taken by
// value because the routine outlives the call that started it, and references would dangle after
// the first wait.
engine::Routine BingoTimeReadingUICtrl::Sweep(engine::Ref<engine::Object> rocket, engine::Vector2 endPos,
                                              engine::Ref<BingoTimeGamePanelCtrl> card,
                                              std::vector<int> cells) {
    bool daubed = false;
    while (engine::Object* live = rocket.Get()) {
        const SweepStep step = ChangeHuoJianGirdNode(*live, endPos, card, cells);
        // The first step that is not Flying closes the sweep, often while the rocket is still in
        // the air. `daubed` keeps it from being counted down twice, as Landed usually follows a
        // Daubed.
        if (!daubed && step != SweepStep::Flying) {
            daubed = true;
            SweepDaubed();
        }
        if (step == SweepStep::Landed) {
            co_return;
        }
        co_await engine::WaitOneFrame();
    }
    // The rocket object vanished before its cells were done. The sweep is still closed, or the
    // round would wait for it without end.
    if (!daubed) {
        SweepDaubed();
    }
}

// Closes one sweep. With two rockets in flight the count goes from 2 to 1 and nothing is reported;
// the second takes it to 0 and the round hears of it once.
void BingoTimeReadingUICtrl::SweepDaubed() {
    if (--m_OpenSweeps > 0) {
        return;
    }
    m_OpenSweeps = 0;
    if (BingoGameUiCtrl* round = Round()) {
        round->OnSweepsFinished();
    }
}

// Shows the pool tip and holds the round's pause until the player closes it. Once the game is over
// the tip is not shown, and `callback` is neither kept nor run.
void BingoTimeReadingUICtrl::ShowBoundPoolTip(engine::Callback<> callback) {
    if (PlayerDataMannager::gameState == GameState::GameOver) {
        return;
    }
    PlayBingo(SoundType::bonus_get);
    PlayerDataMannager::roundPause.Hold(RoundPause::Holder::PoolTip, PlayerDataMannager::gameState);
    SetActive(m_BoundsPoolTip, true);
    m_BoundsPoolClose = std::move(callback);
}

void BingoTimeReadingUICtrl::OnClickStartNow() {
    PlayBingo(SoundType::close_menu);
    if (engine::Object* tip = m_BoundsPoolTip.Get()) {
        if (engine::Object* content = tip->Find("Content")) {
            engine::Tween::Scale(content, 0.0f, tipCloseSeconds);
        }
    }
    // Waits as long as the shrinking takes, so the tip is switched off only once its content has
    // closed.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeReadingUICtrl::FinishStartNow),
                                      tipCloseSeconds);
}

void BingoTimeReadingUICtrl::FinishStartNow() {
    if (engine::Object* tip = m_BoundsPoolTip.Get()) {
        tip->SetActive(false);
        if (engine::Object* content = tip->Find("Content")) {
            // The closing tween leaves the content at scale 0; without this the next tip would
            // open with nothing visible in it.
            content->SetLocalScale({1, 1});
        }
    }
    std::exchange(m_BoundsPoolClose, {}).Invoke();
    // Released after the callback, so the round is still held by this tip while the callback runs.
    // It pairs with the Hold in ShowBoundPoolTip.
    PlayerDataMannager::roundPause.Release(RoundPause::Holder::PoolTip, PlayerDataMannager::gameState);
}

} // namespace BingoTime
