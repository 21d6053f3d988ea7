/*
 * Credits a finished round to the player and then plays that credit back as an animation. Awake
 * does the crediting and keeps the figures in m_Winnings, so everything after it is display. The
 * steps run as a chain of timers: texts count up, coins, gems and experience fly to the top bar,
 * boxes open one by one, levels are checked and at last the buttons appear. Each step schedules
 * the next even when there is no bar or icon to animate, so the chain still reaches the buttons.
 */
#include "bingo/summary/BingoTimeSumaryCtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/ForMatNumber.h"
#include "app/format/TextFormat.h"
#include "app/screens/GamePlayPosManager.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "app/widgets/SetText.h"
#include "app/widgets/TemplatePattern.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/data/Saturating.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "monetisation/AdsSuperManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace BingoTime {

namespace {

// Both delays count from the start of one box's turn: it opens at 1.5 s and is put back at 4 s.
// With boxSeconds below 4, the restore would fall into the next box's turn.
constexpr double boxOpenDelay = 1.5;
constexpr double boxRestoreDelay = 4.0;
constexpr float boxGrowScale = 1.7f;
constexpr float addCountRise = 60;
// A damaged counter never opens more boxes than this in one summary.
constexpr int maxBoxes = 1000;

// A null entry or a missing child gives an empty reference, so a damaged layout costs a figure
// rather than the screen.
engine::Ref<engine::Text> CountText(const engine::Object* entry) {
    engine::Object* count = entry != nullptr ? engine::RequireChild(*entry, "Count") : nullptr;
    return engine::Ref<engine::Text>(count != nullptr ? count->GetComponent<engine::Text>() : nullptr);
}

engine::Ref<engine::Object> Tool(const engine::Object* entry) {
    return engine::Ref<engine::Object>(entry != nullptr ? engine::RequireChild(*entry, "tool") : nullptr);
}

TopBarCtrl* Bar() {
    return TopBarCtrl::instance.Get();
}

// Limits instead of wrapping: 3000000000 becomes 2147483647, where a plain cast could turn
// negative.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Makes one draw per box, so the list's size is also the number of boxes. A count of 0 or less
// gives an empty list.
std::vector<int> BingoTimeSumaryCtrl::DrawBoxCredits(int count, engine::Random& random) {
    std::vector<int> credits;
    for (int i = 0; i < count; ++i) {
        credits.push_back(random.Range(boxCreditMin, boxCreditEnd));
    }
    return credits;
}

// Rounds down first, so a count that is running up shows 99 at 99.9 and does not reach 100 early.
std::string BingoTimeSumaryCtrl::Format(double number) {
    return TextFormat::GetBigNumberString(static_cast<std::int64_t>(std::floor(number)), "f2");
}

void BingoTimeSumaryCtrl::Awake() {
    instance = engine::Ref<BingoTimeSumaryCtrl>(this);
    const engine::Object& root = Owner();
    if (engine::Object* bingos = engine::RequireChild(root, "Content/BingoCount/Text")) {
        m_BingoCount = engine::Ref<engine::Text>(bingos->GetComponent<engine::Text>());
    }
    const engine::Object* list = engine::RequireChild(root, "Content/ToolsList");
    // The order of the list's children is fixed: 0 coins, 1 gems, 2 experience, 3 boxes. Without
    // the list all four entries are null, which CountText and Tool accept.
    const auto entry = [list](std::size_t i) { return list != nullptr ? list->Child(i) : nullptr; };
    m_CoinText = CountText(entry(0));
    m_ZhuanShiText = CountText(entry(1));
    m_XpText = CountText(entry(2));
    m_BoxText = CountText(entry(3));
    m_CoinSprite = Tool(entry(0));
    m_ZhuanShiSprite = Tool(entry(1));
    m_XpSprite = Tool(entry(2));
    m_BoxSprite = Tool(entry(3));
    if (const engine::Object* boxes = entry(3)) {
        m_BoxOpenobj = engine::Ref<engine::Object>(engine::RequireChild(*boxes, "BoxOpen"));
        if (engine::Object* add = engine::RequireChild(*boxes, "BoxOpen/AddCount")) {
            m_BoxOpenAddCountText = engine::Ref<engine::Text>(add->GetComponent<engine::Text>());
            // Kept because the label rises with each opened box and has to return here before the
            // next.
            m_AddCountStart = add->LocalPosition();
        }
    }
    m_ContinueBtn = engine::Ref<engine::Object>(
        BindClick(root, "Content/ContinueButton",
                  engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::OnClickContiuneBtn)));
    m_LobbyBtn = engine::Ref<engine::Object>(BindClick(
        root, "Content/LobbyButton", engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::OnClickLobbyBtn)));
    // Hidden until ShowContiuneButton, at the end of the animation.
    for (const auto* button : {&m_ContinueBtn, &m_LobbyBtn}) {
        if (engine::Object* live = button->Get()) {
            live->SetActive(false);
        }
    }
    // Done before any animation is scheduled, so what the player receives does not depend on the
    // animation running to its end.
    CreditRound();
    Owner().GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, PlayerDataMannager::openUIUseTime,
                                    ColorAnimation::LoopType::None);
}

// Gathers the round's winnings into m_Winnings, adds them to the player's totals and clears the
// round's counters. Sums saturate and negative results become 0, so a damaged counter cannot take
// anything away.
void BingoTimeSumaryCtrl::CreditRound() {
    std::int64_t credits = PlayerGlobalData::getCoinForNowBureau;
    if (PlayerDataMannager::UserIsGetBigJiangDiao) {
        credits = SaturatingAdd(credits, PlayerDataMannager::DaJiangNumber());
        // The amount and its flag are both cleared as soon as it is added, so a later summary does
        // not add it again.
        PlayerDataMannager::DaJiangNumber(0);
        PlayerDataMannager::UserIsGetBigJiangDiao = false;
    }
    // Read once and kept, since the value is needed both in the record and in the sum.
    m_Winnings.pool = PlayerDataMannager::TakePoolWon();
    credits = SaturatingAdd(credits, m_Winnings.pool);
    m_Winnings.credits = std::max<std::int64_t>(credits, 0);
    m_Winnings.bingos = std::max(PlayerDataMannager::getAllBingoCount, 0);
    // Widened before multiplying, so the product is not limited to the range of int.
    const std::int64_t bingoGems = std::int64_t{PlayerDataMannager::PerBitCardCount} * m_Winnings.bingos;
    m_Winnings.gems = std::max(
        ClampToInt(SaturatingAdd(std::int64_t{PlayerGlobalData::getZhuanShiForNowBureau}, bingoGems)), 0);
    m_Winnings.experience = std::max(*PlayerGlobalData::getXpForNowBureau, 0);
    const int boxes = std::clamp(*PlayerGlobalData::getBoxForNowBureau, 0, maxBoxes);
    // Drawn here rather than at the opening, because the credits have to be known now.
    // PlayOpenBoxAmimtaion later shows these same amounts.
    m_Winnings.boxes = DrawBoxCredits(boxes, engine::Random::Default());
    // The 64-bit start value sets the type of the whole sum; a plain 0 would add in int.
    const std::int64_t boxCredits =
        std::accumulate(m_Winnings.boxes.begin(), m_Winnings.boxes.end(), std::int64_t{0});

    // Taken before the credit, so the bar can count from the old figures. With 500 coins, 200
    // credits and one box of 30, it runs from 500 to 700 in FlyCoin and on to 730 when the box
    // opens.
    m_ShownCoins = PlayerGlobalData::PlayerCoinCount();
    m_ShownGems = PlayerGlobalData::PlayerDiamonCount();
    PlayerGlobalData::AddPlayerDollarCount(SaturatingAdd(m_Winnings.credits, boxCredits));
    PlayerGlobalData::AddPlayerDiamonCount(m_Winnings.gems);
    PlayerGlobalData::PlayerCurrenrExpNumber(
        SaturatingAdd(PlayerGlobalData::PlayerCurrenrExpNumber(), m_Winnings.experience));
    spdlog::info("Bingo round credited: {} credits, {} in {} boxes, {} gems, {} experience",
                 m_Winnings.credits, boxCredits, boxes, m_Winnings.gems, m_Winnings.experience);

    // Credited once: nothing of this round is left to credit again.
    PlayerGlobalData::ResetOnGameStart();
    PlayerDataMannager::getAllBingoCount = 0;
}

void BingoTimeSumaryCtrl::Start() {
    if (TopBarCtrl* bar = Bar()) {
        bar->topBarType(TopBarType::BingoTime);
        bar->DisableButtons();
        // Puts the figures from before the credit on the bar, as the starting point of the counts
        // that follow.
        bar->ShowValues(m_ShownCoins, static_cast<int>(m_ShownGems));
    }
    InitUI();
    StartFlyAnimation();
}

// Limits the number of flying copies: with a maximum of 10, an amount of 3 sends 3 and an amount
// of 250 sends 10. Negative amounts send none.
int BingoTimeSumaryCtrl::FlyCount(std::int64_t amount) const {
    return static_cast<int>(std::min<std::int64_t>(m_FlyMaxCount, std::max<std::int64_t>(amount, 0)));
}

// The time until the last copy lands: copy k sets off after k delays and flies for m_FlyTime. With
// 10 copies, a delay of 0.1 and a flight of 1, that is 2 s.
float BingoTimeSumaryCtrl::FlyDuration(std::int64_t amount) const {
    return m_FlyTime + m_FlyDelayTime * static_cast<float>(FlyCount(amount));
}

void BingoTimeSumaryCtrl::InitUI() {
    for (const auto* text : {&m_BingoCount, &m_CoinText, &m_ZhuanShiText, &m_XpText, &m_BoxText}) {
        SetText(*text, "0");
    }
    // With nothing to count or fly, the animation goes straight to the boxes.
    m_IsDirctOpenBox = m_Winnings.credits == 0 && m_Winnings.gems == 0 && m_Winnings.experience == 0;
    const std::int64_t largest =
        std::max({m_Winnings.credits, std::int64_t{m_Winnings.gems}, std::int64_t{m_Winnings.experience}});
    // The longest of the three flights; FlyXp waits this long before the boxes, whatever its own
    // amount.
    m_FlyObjMaxUseTime = FlyDuration(largest);
}

void BingoTimeSumaryCtrl::StartFlyAnimation() {
    SchudleManger& schudle = SchudleManger::instance();
    if (m_IsDirctOpenBox) {
        schudle.Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::OpenBox), m_StartFlyDelay);
        return;
    }
    // The texts start counting after one delay and the coins fly one delay after the count ends.
    // With a delay of 0.5 and a count of 1 s, the count runs from 0.5 to 1.5 and the flight starts
    // at 2.
    schudle.Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::StartAddLerpNumber),
                    m_StartFlyDelay);
    schudle.Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::FlyCoin),
                    m_StartAddLerpTime + 2 * m_StartFlyDelay);
}

void BingoTimeSumaryCtrl::StartAddLerpNumber() {
    // All five figures share one duration, so they finish together however large they are.
    const auto count = [this](const engine::Ref<engine::Text>& text, double to) {
        if (engine::Text* live = text.Get()) {
            TextNumberLerp::TextLerp(&live->Owner(), 0, to, m_StartAddLerpTime,
                                     ForMatNumber::Closure(this, Format), {});
        }
    };
    count(m_CoinText, static_cast<double>(m_Winnings.credits));
    count(m_ZhuanShiText, m_Winnings.gems);
    count(m_XpText, m_Winnings.experience);
    count(m_BoxText, static_cast<double>(m_Winnings.boxes.size()));
    count(m_BingoCount, m_Winnings.bingos);
}

// Empties a figure over the time in which its copies fly, so it drains while the bar fills.
void BingoTimeSumaryCtrl::CountDown(const engine::Ref<engine::Text>& text, double from, float time) {
    if (engine::Text* live = text.Get()) {
        TextNumberLerp::TextLerp(&live->Owner(), from, 0, time, ForMatNumber::Closure(this, Format), {});
    }
}

// Sends count copies of source from start to end, one every delay seconds, and calls arrived with
// the copy's number when it lands. Numbers begin at 1, so the first copy also waits one delay. If
// a copy cannot be made at its turn, arrived is not called for it.
void BingoTimeSumaryCtrl::ShowCotiuneFlayObj(engine::Object* source, engine::Vector2 start,
                                             engine::Object* end, float time, float delay, int count,
                                             void (BingoTimeSumaryCtrl::*arrived)(int)) {
    if (source == nullptr || end == nullptr) {
        return;
    }
    // The launches happen later, when either object may be gone, so references are captured
    // instead of raw pointers.
    const engine::Ref<engine::Object> pattern(source);
    const engine::Ref<engine::Object> target(end);
    for (int k = 1; k <= count; ++k) {
        SchudleManger::instance().MustExecuteSchudle(
            engine::Callback<>::Closure(
                this,
                [this, pattern, target, start, time, k, arrived] {
                    engine::Object* from = pattern.Get();
                    engine::Object* to = target.Get();
                    engine::Object* copy =
                        from != nullptr && to != nullptr
                            ? TemplatePattern::Copy(*from, Owner(), UIType::BingoTimeSumary.prefabName)
                            : nullptr;
                    if (copy == nullptr) {
                        return;
                    }
                    copy->SetActive(true);
                    copy->SetWorldPosition(start);
                    // The target's position is read at launch, so a target that has moved since
                    // the call is still met, while the start stays as it was passed.
                    engine::Tween::Move(copy, to->WorldPosition(), time);
                    engine::Tween::Scale(copy, 0.5f, time);
                    const engine::Ref<engine::Object> flying(copy);
                    SchudleManger::instance().MustExecuteSchudle(
                        engine::Callback<>::Closure(this,
                                                    [this, flying, k, arrived] {
                                                        // The copy may already have been destroyed; its
                                                        // arrival is reported all the same.
                                                        if (engine::Object* live = flying.Get()) {
                                                            live->GetScene().Destroy(live);
                                                        }
                                                        (this->*arrived)(k);
                                                    }),
                        time);
                }),
            delay * static_cast<float>(k));
    }
}

void BingoTimeSumaryCtrl::FlyCoin() {
    const std::int64_t c = m_Winnings.credits;
    // Nothing to fly: the next step runs at once instead of waiting out an empty flight.
    if (c == 0) {
        FlyZhuanShi();
        return;
    }
    // One duration drives the bar, the draining figure and the hand-over to the gems, so they end
    // together.
    const float t = FlyDuration(c);
    if (TopBarCtrl* bar = Bar()) {
        bar->LerpCoinText(m_ShownCoins, SaturatingAdd(m_ShownCoins, c), t);
        if (engine::Object* icon = m_CoinSprite.Get()) {
            ShowCotiuneFlayObj(icon, icon->WorldPosition(), bar->coinPos(), m_FlyTime, m_FlyDelayTime,
                               FlyCount(c), &BingoTimeSumaryCtrl::OnNothingArrived);
        }
    }
    // Advanced after the bar has received the old value as its start. It also moves when there is
    // no bar, and the boxes count on from here.
    m_ShownCoins = SaturatingAdd(m_ShownCoins, c);
    CountDown(m_CoinText, static_cast<double>(c), t);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::FlyZhuanShi), t);
}

// Works like FlyCoin, for the gems, and hands over to FlyXp.
void BingoTimeSumaryCtrl::FlyZhuanShi() {
    const int g = m_Winnings.gems;
    if (g == 0) {
        FlyXp();
        return;
    }
    const float t = FlyDuration(g);
    if (TopBarCtrl* bar = Bar()) {
        bar->LerpGemsText(m_ShownGems, m_ShownGems + g, t);
        if (engine::Object* icon = m_ZhuanShiSprite.Get()) {
            ShowCotiuneFlayObj(icon, icon->WorldPosition(), bar->zhuanShiPos(), m_FlyTime, m_FlyDelayTime,
                               FlyCount(g), &BingoTimeSumaryCtrl::OnNothingArrived);
        }
    }
    m_ShownGems += g;
    CountDown(m_ZhuanShiText, g, t);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::FlyXp), t);
}

// The experience figure has no timed count; OnXpArrived lowers it with each landing. The boxes are
// scheduled even when there is no experience, one second after the longest flight time.
void BingoTimeSumaryCtrl::FlyXp() {
    const int x = m_Winnings.experience;
    TopBarCtrl* bar = Bar();
    if (x > 0 && bar != nullptr) {
        if (engine::Object* icon = m_XpSprite.Get()) {
            ShowCotiuneFlayObj(icon, icon->WorldPosition(), bar->xpPos(), m_FlyTime, m_FlyDelayTime,
                               FlyCount(x), &BingoTimeSumaryCtrl::OnXpArrived);
        }
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::OpenBox),
                                      m_FlyObjMaxUseTime + 1);
}

void BingoTimeSumaryCtrl::OnXpArrived(int k) {
    const int x = m_Winnings.experience;
    const int n = FlyCount(x);
    // Each landing takes an equal whole share and the last one sets 0, which absorbs the
    // remainder. With 25 experience in 10 copies the share is 2, so copy 9 shows 7 and copy 10
    // shows 0. The division is reached only if k < n, and k starts at 1, so n is at least 2.
    SetText(m_XpText, k < n ? std::to_string(x - (x / n) * k) : "0");
    if (TopBarCtrl* bar = Bar()) {
        bar->SetXpSlider(PlayerGlobalData::GetLevelProgress(-1), true, 1);
    }
}

// Gives each box its own turn: the first at once, box i after i times boxSeconds. Three boxes at 5
// s open their turns at 0, 5 and 10, and the level check follows at 15. Without boxes it follows
// after half a second.
void BingoTimeSumaryCtrl::OpenBox() {
    const auto count = static_cast<int>(m_Winnings.boxes.size());
    for (int i = 0; i < count; ++i) {
        const auto step = [this, i, count] {
            // Counts what is still unopened: with three boxes, the first turn shows 2 and the last
            // shows 0.
            SetText(m_BoxText, std::to_string(count - i - 1));
            PlayOpenBoxAmimtaion(i);
        };
        if (i == 0) {
            step();
        } else {
            SchudleManger::instance().MustExecuteSchudle(engine::Callback<>::Closure(this, step),
                                                         boxSeconds * i);
        }
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::CheckLevel),
                                      count > 0 ? boxSeconds * count : 0.5);
}

// Plays one box's turn: it grows for a second, opens at 1.5 s with its coins and label, and is
// reset at 4 s. The index must lie within m_Winnings.boxes, which OpenBox ensures by looping over
// its size.
void BingoTimeSumaryCtrl::PlayOpenBoxAmimtaion(int index) {
    if (engine::Object* box = m_BoxSprite.Get()) {
        engine::Tween::Scale(box, boxGrowScale, 1);
    }
    const int amount = m_Winnings.boxes[static_cast<std::size_t>(index)];
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this,
                                    [this, amount] {
                                        SoundManager::instance().PlayBingoSound(SoundType::open_chest);
                                        if (engine::Object* box = m_BoxSprite.Get()) {
                                            box->SetActive(false);
                                        }
                                        engine::Object* open = m_BoxOpenobj.Get();
                                        if (open != nullptr) {
                                            open->SetActive(true);
                                        }
                                        const float t = FlyDuration(amount);
                                        if (TopBarCtrl* bar = Bar(); bar != nullptr && open != nullptr) {
                                            bar->LerpCoinText(m_ShownCoins, m_ShownCoins + amount, t);
                                            // The coin icon is the pattern, but the copies start
                                            // at the open box instead of the coin entry.
                                            ShowCotiuneFlayObj(m_CoinSprite.Get(), open->WorldPosition(),
                                                               bar->coinPos(), m_FlyTime, m_FlyDelayTime,
                                                               FlyCount(amount),
                                                               &BingoTimeSumaryCtrl::OnNothingArrived);
                                        }
                                        m_ShownCoins += amount;
                                        if (engine::Text* add = m_BoxOpenAddCountText.Get()) {
                                            add->SetText("+" + std::to_string(amount));
                                            // Colour and position are set back first, because the
                                            // tweens below leave the label transparent and raised.
                                            add->color = engine::Color::White();
                                            engine::Object& label = add->Owner();
                                            label.SetLocalPosition(m_AddCountStart);
                                            // The rise is defined in local units, but Move is
                                            // given world positions, so the parent converts the
                                            // target.
                                            const engine::Vector2 to = label.Parent()->TransformPoint(
                                                m_AddCountStart + engine::Vector2{0, addCountRise});
                                            engine::Tween::Move(&label, to, 2);
                                            // The fade waits one second and takes one, so the
                                            // label is clear for half of its two-second rise and
                                            // gone at the top.
                                            engine::Tween::ColorTo(add, {1, 1, 1, 0}, 1).SetDelay(1);
                                        }
                                    }),
        boxOpenDelay);
    SchudleManger::instance().MustExecuteSchudle(engine::Callback<>::Closure(this, [this] { RestoreBox(); }),
                                                 boxRestoreDelay);
}

// Returns the closed box, the open box and the label to their starting state, so that the next
// turn can run the same animation.
void BingoTimeSumaryCtrl::RestoreBox() {
    if (engine::Object* open = m_BoxOpenobj.Get()) {
        open->SetLocalPosition({0, 0});
        open->SetActive(false);
    }
    if (engine::Text* add = m_BoxOpenAddCountText.Get()) {
        add->color = engine::Color::White();
        add->Owner().SetLocalPosition(m_AddCountStart);
    }
    if (engine::Object* box = m_BoxSprite.Get()) {
        // The tween is ended before the scale is set, so that it cannot overwrite the reset.
        engine::Tween::Kill(box);
        box->SetLocalScale({1, 1});
        box->SetActive(true);
    }
}

void BingoTimeSumaryCtrl::CheckLevel() {
    // The buttons are handed over as the callback, so they appear when the level check reports
    // back, with or without a new level.
    PlayerGlobalData::CheckLevelUpStates(
        engine::Callback<bool>::Bind(this, &BingoTimeSumaryCtrl::ShowContiuneButton));
}

void BingoTimeSumaryCtrl::ShowContiuneButton(bool /*levelUp*/) {
    // A second report while the buttons are up stops here, before it could subscribe the back
    // handlers twice.
    if (m_ButtonsShown) {
        return;
    }
    m_ButtonsShown = true;
    for (const auto* button : {&m_ContinueBtn, &m_LobbyBtn}) {
        if (engine::Object* live = button->Get()) {
            live->SetActive(true);
        }
    }
    if (TopBarCtrl* bar = Bar()) {
        bar->InitTopBarData();
    }
    const auto back = engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::BackDating);
    GamePlayPosManager& backKey = GamePlayPosManager::instance();
    backKey.onAnglePress.Subscribe(back);
    // Kept so that OnDestroy can tell whether the manager still exists, and whether this screen
    // ever subscribed to it.
    m_BackKey = engine::Ref<GamePlayPosManager>(&backKey);
    if (TopBarCtrl* bar = Bar()) {
        bar->onClickBackHome.Subscribe(back);
    }
}

bool BingoTimeSumaryCtrl::ButtonsShown() const {
    return m_ButtonsShown;
}

// Uses no member, so it can be passed as a callback that does not need the summary to be alive.
void BingoTimeSumaryCtrl::CloseSummary() {
    UIManager::instance().Close(UIType::BingoTimeSumary, true, false);
}

void BingoTimeSumaryCtrl::OpenBetScreen() {
    UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
}

void BingoTimeSumaryCtrl::OnClickContiuneBtn() {
    if (!m_ButtonsShown) {
        return;
    }
    // Cleared before anything else, so a quick second press is ignored and the count below moves
    // once.
    m_ButtonsShown = false;
    SoundManager::instance().PlayBingoSound(SoundType::click);
    TopBarCtrl::instance.Reset();
    CloseSummary();
    ++contineuTimer;
    // Presses alternate: counts 1, 3 and 5 open the bet screen directly, while 2 and 4 pass
    // through the ad call with the bet screen as its callback.
    if (contineuTimer % 2 == 1) {
        OpenBetScreen();
        return;
    }
    AdsSuperManager::instance().ShowInterAd(engine::Callback<>::Stateless(nullptr, &OpenBetScreen), {});
}

void BingoTimeSumaryCtrl::OnClickLobbyBtn() {
    if (!m_ButtonsShown) {
        return;
    }
    SoundManager::instance().PlayBingoSound(SoundType::click);
    TopBarCtrl::instance.Reset();
    BackDating();
}

// The common way out for the lobby button, the back key and the bar's home button. The close is
// passed to OpenDating as a callback instead of being made here.
void BingoTimeSumaryCtrl::BackDating() {
    m_ButtonsShown = false;
    GameTypeMannager::instance().OpenDating(true, engine::Callback<>::Stateless(nullptr, &CloseSummary));
}

void BingoTimeSumaryCtrl::OnDestroy() {
    // Bound to the same object and method as in ShowContiuneButton, which is what identifies the
    // subscription to remove. If the buttons never appeared, m_BackKey is empty and the back key
    // is left alone.
    const auto back = engine::Callback<>::Bind(this, &BingoTimeSumaryCtrl::BackDating);
    if (GamePlayPosManager* backKey = m_BackKey.Get()) {
        backKey->onAnglePress.Unsubscribe(back);
    }
    if (TopBarCtrl* bar = Bar()) {
        bar->onClickBackHome.Unsubscribe(back);
    }
}

} // namespace BingoTime
