/*
 * Runs a speed round from dealing the cards to opening the summary. Awake and Start build the
 * screen, then a chain of delayed calls lays the items, shows the countdown and reaches GameStart,
 * which calls the first ball. From there Update runs the clock, while daubs and the Next button
 * move the round from ball to ball. PlayerDataMannager::gameState gates the clock and the Next
 * button, and m_Closing marks a round that is on its way to another screen. The tutorial runs on
 * the same path with planned balls and pauses the clock through PauseTime.
 */
#include "bingo/round/BingoGameUiCtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/guide/GuideManager.h"
#include "app/guide/SpeedBingoGuideSeam.h"
#include "app/screens/GamePlayPosManager.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/MessageBoxCtrl.h"
#include "app/screens/MessageBoxType.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "app/widgets/TemplatePattern.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/data/Saturating.h"
#include "bingo/grid/SwinpCard.h"
#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace BingoTime {

namespace {

// Slightly longer than the opening fade, so the start sequence begins once the screen is fully
// visible.
constexpr double startDelay = PlayerDataMannager::openUIUseTime + 0.1;
constexpr double startItemsDelay = 0.2;
constexpr double readingDelay = PlayerDataMannager::gameStartFlyObjUseTime + 0.5;
constexpr double autoSelectDelay = 1;
// Percent chance of laying a diamond, indexed by the diamonds already in the pool: 100 with none,
// 5 with four.
constexpr std::array<int, 5> diamondChance{100, 50, 20, 10, 5};

const char* const rulesTitle = "Speed Bingo";
const std::string rulesBody =
    std::string("  Reward Way: 5 horizontal,5 vertical, 2 diagonal and the corner.") + "\n\r\n\r" +
    "  Rules: No bad daub, it\u2019s will cost 3s; when the timer is out,the round is over. " + "\n\r\n\r" +
    std::string(26, ' ') + "Let\u2019s go bingo! ";

BingoToolUiCtrl* Hud() {
    return BingoToolUiCtrl::instance.Get();
}

BingoTimeReadingUICtrl* Overlay() {
    return BingoTimeReadingUICtrl::instance.Get();
}

void PlayBingo(std::string_view sound) {
    SoundManager::instance().PlayBingoSound(sound);
}

// Relies on the four AutoSelect values being consecutive in ItemType, as does the count worked out
// in GameUseTool.
bool IsAutoSelect(ItemType type) {
    return type >= ItemType::AutoSelect1 && type <= ItemType::AutoSelect4;
}

} // namespace

void BingoGameUiCtrl::Awake() {
    instance = engine::Ref<BingoGameUiCtrl>(this);
    const engine::Object& root = Owner();
    m_PanelTemp =
        engine::Ref<engine::Object>(engine::RequireChild(root, "GameContent/CardView/CardCotant/Panel"));
    m_PanelContainer =
        engine::Ref<engine::Object>(engine::RequireChild(root, "GameContent/CardView/CardCotant"));
    m_ChangeCardBtn = engine::Ref<engine::Object>(engine::RequireChild(root, "GameContent/ChangeCard"));
    m_NetBallBtn = engine::Ref<engine::Object>(engine::RequireChild(root, "GameContent/NextBall"));
    if (engine::Object* page = engine::RequireChild(root, "GameContent/ChangeCard/Page")) {
        m_PageNumber = engine::Ref<engine::Text>(page->GetComponent<engine::Text>());
    }
    if (engine::Object* background = engine::RequireChild(root, "UnImprotant/Background")) {
        m_Background = engine::Ref<engine::Image>(background->GetComponent<engine::Image>());
        const auto path = PlayerDataMannager::backGroundPath();
        if (m_Background && path) {
            if (auto sprite = ResourceManager::instance().LoadAsset<engine::Sprite>("bingo", *path)) {
                m_Background->sprite = std::move(sprite);
            }
        }
    }
    swinpCard = engine::Ref<SwinpCard>(root.GetComponentInChildren<SwinpCard>(true));
    // Held as a Ref so that stopping a loop during teardown can test whether the manager still
    // exists instead of asking for the instance again.
    m_Sounds = engine::Ref<SoundManager>(&SoundManager::instance());
    ChildAwake();
    InitGameUi();
    // The screen starts invisible, and the fade below brings it up to full alpha.
    Owner().GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, PlayerDataMannager::openUIUseTime,
                                    ColorAnimation::LoopType::None);
    GamePlayPosManager::instance().canUseEscapeBack = false;
    // The round is counted before it is played, so ShowReading sees 1 in the very first round and
    // shows the rules then.
    PlayerGlobalData::playerPlayerCurrentlevelTimes(
        SaturatingAdd(PlayerGlobalData::playerPlayerCurrentlevelTimes(), 1));
    // Settles openingGuide and the banned ball before Start deals the cards and before GameStart
    // plans the tutorial's calls.
    AwakeCreateNum();
}

void BingoGameUiCtrl::InitGameUi() {
    // The panel is only a pattern to copy. It stays hidden, and CreatePanel switches each copy on.
    if (engine::Object* card = m_PanelTemp.Get()) {
        card->SetActive(false);
    }
    BindClick(Owner(), "GameContent/NextBall",
              engine::Callback<>::Bind(this, &BingoGameUiCtrl::OnClickNetBallBtn));
    BindClick(Owner(), "GameContent/ChangeCard",
              engine::Callback<>::Bind(this, &BingoGameUiCtrl::OnClickChangeCardBtn));
}

void BingoGameUiCtrl::Start() {
    // OnReadingFish starts play only from Init, so the state left by an earlier round has to be
    // reset here.
    PlayerDataMannager::gameState = GameState::Init;
    PlayerDataMannager::roundPause.Clear();
    GameInit(PlayerDataMannager::CardCount);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::DelayGameStart),
                                      startDelay);
    ChildStart();
}

// Deals the cards and sets up what depends on their number: pages, swiping and the time allowance.
// A count not listed in cardAmount is clamped between 1 and the last listed value, with a warning,
// so the round still starts.
void BingoGameUiCtrl::GameInit(int panelCount) {
    int count = panelCount;
    if (std::ranges::find(PlayerDataMannager::cardAmount, count) == PlayerDataMannager::cardAmount.end()) {
        count = std::clamp(count, 1, PlayerDataMannager::cardAmount.back());
        spdlog::warn("A round of {} cards was asked for; it plays {}", panelCount, count);
    }
    CreatePanel(count);
    // A page holds two cards, so three cards give ceil(1.5) = 2 pages. With a single page the
    // change button has nothing to do and is hidden.
    m_PanelMaxPage = static_cast<int>(std::ceil(count * 0.5));
    ShowPageText();
    if (m_PanelMaxPage == 1) {
        if (engine::Object* button = m_ChangeCardBtn.Get()) {
            button->SetActive(false);
        }
    }
    if (SwinpCard* swipe = swinpCard.Get()) {
        swipe->Init(engine::Callback<int>::Bind(this, &BingoGameUiCtrl::ReciveFromSwing), m_PanelMaxPage);
    }
    m_GameCanUseTime = static_cast<float>(PlayerDataMannager::GetCardUsedTime(count));
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowTime(static_cast<int>(m_GameCanUseTime));
    }
    InitCanuseTools();
}

// Copies the hidden pattern once per card. If a copy fails, dealing stops there and the cards
// already dealt stay in play.
void BingoGameUiCtrl::CreatePanel(int panelCount) {
    engine::Object* pattern = m_PanelTemp.Get();
    engine::Object* container = m_PanelContainer.Get();
    const BingoToolUiCtrl* hud = Hud();
    if (pattern == nullptr || container == nullptr || hud == nullptr) {
        spdlog::error("The round screen has no card template; no card is dealt");
        return;
    }
    for (int i = 1; i <= panelCount; ++i) {
        engine::Object* copy = hud->CopyPattern(*pattern, *container);
        if (copy == nullptr) {
            return;
        }
        copy->SetName("Card" + std::to_string(i));
        copy->SetActive(true);
        auto* card = copy->GetOrAddComponent<BingoTimeGamePanelCtrl>();
        // The card asks this object whether a daub counts, and the answer travels back through the
        // reference parameter of AnswerSelectNumber.
        card->onSelectNumber =
            BingoTimeGamePanelCtrl::OnSelecdNumber::Bind(this, &BingoGameUiCtrl::AnswerSelectNumber);
        // Ids start at 1 while m_Panels is indexed from 0. IsPanelOnShownPage depends on ids
        // starting at 1.
        card->PanalId = i;
        m_Panels.emplace_back(card);
    }
    // The cards measure their cells shortly, so the layout is settled now.
    engine::LayoutGroup::RebuildLayout(*container);
}

// Starts two timers from the same moment: the items are laid after startItemsDelay, and the rules
// or countdown follow after the longer wait in DoShowReading.
void BingoGameUiCtrl::DelayGameStart() {
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::GameStartCreateDiamon),
                                      startItemsDelay);
    StartRoutine(DoShowReading());
}

engine::Routine BingoGameUiCtrl::DoShowReading() {
    co_await engine::WaitForSeconds(readingDelay);
    ShowReading();
}

void BingoGameUiCtrl::ShowReading() {
    if (PlayerGlobalData::playerPlayerCurrentlevelTimes() == 1) {
        MessageBoxCtrl::OpenMessageBox(MessageBoxType::BingoTip, rulesTitle, rulesBody,
                                       engine::Callback<bool>::Bind(this, &BingoGameUiCtrl::OnRulesAnswered),
                                       true);
        return;
    }
    OnRulesAnswered(true);
}

// Either answer to the rules box leads on to the countdown. Without the overlay the round starts
// at once rather than waiting for a callback that would not come.
void BingoGameUiCtrl::OnRulesAnswered(bool /*answer*/) {
    if (BingoTimeReadingUICtrl* overlay = Overlay()) {
        overlay->ShowReading123(engine::Callback<>::Bind(this, &BingoGameUiCtrl::OnReadingFish));
    } else {
        OnReadingFish();
    }
}

void BingoGameUiCtrl::OnReadingFish() {
    // The round may have been ended while the countdown ran. Only a round still in Init is
    // started, so a finished one is not revived.
    if (PlayerDataMannager::gameState == GameState::Init) {
        GameStart();
    }
    // Subscribed only after the countdown, so the back action cannot leave the round through this
    // handler before then.
    GamePlayPosManager::instance().onAnglePress.Subscribe(
        engine::Callback<>::Bind(this, &BingoGameUiCtrl::BackYaZhu));
}

void BingoGameUiCtrl::GameStart() {
    // The plan must exist before ChangeTargetNumber takes its first ball. It is empty in a round
    // without the tutorial.
    guideBallPlan = GetTouriGuideNumber();
    PlayerDataMannager::gameState = GameState::PlayIng;
    m_IsAllowChangePage = true;
    ChangeTargetNumber();
}

// Gathers a fresh view of the cards for each draw and leaves the choice to m_BallCaller. The
// result is -1 when every number left in its pool is in flight.
int BingoGameUiCtrl::GetNextNumber() {
    BallDrawInput input;
    for (const auto& panel : m_Panels) {
        BingoTimeGamePanelCtrl* card = panel.Get();
        // A card that has gone still adds an empty list, so the number of cards, which sets how
        // often a card is favoured, stays the same.
        input.pendingByCard.push_back(card != nullptr ? card->panelDontUseNumbers() : std::vector<int>{});
        // Only the first diamond found in card order is passed on; later cards are not searched
        // once it is set.
        if (card != nullptr && !input.diamondCellNumber) {
            if (const auto diamonds = card->GetNodesByType(ItemType::Diamond); !diamonds.empty()) {
                input.diamondCellNumber = diamonds.front()->number;
            }
        }
    }
    input.poolDiamondCount = PlayerDataMannager::playerGameDiamonCount();
    input.inFlight = cantUseNumbers;
    return m_BallCaller.GetNextNumber(input, engine::Random::Default());
}

// Replaces whatever calls were still queued; it does not add to them.
bool BingoGameUiCtrl::FixNextCalls(std::vector<int> numbers) {
    m_BallCaller.fixedNext = std::move(numbers);
    return true;
}

// Moves the round to its next ball, from the tutorial's plan while that lasts and from the draw
// after it.
void BingoGameUiCtrl::ChangeTargetNumber() {
    if (!guideBallPlan.empty()) {
        currentNumber = guideBallPlan.front();
        guideBallPlan.erase(guideBallPlan.begin());
    } else {
        currentNumber = GetNextNumber();
    }
    // On -1 the display keeps the previous ball. No daub is accepted in that state, and pressing
    // Next asks for a ball again.
    if (currentNumber != -1) {
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowCurrentNumber(currentNumber, true);
        }
    }
    if (openingGuide) {
        // One request per call, so two calls close together each push their step.
        SchudleManger::instance().Schudle(engine::Callback<>::Closure(this, [this] { OnPushNewBall(); }),
                                          guidePushDelay);
    }
}

void BingoGameUiCtrl::Update() {
    // A pause holds back the clock, the warnings and ChildUpdate together.
    if (PauseTime) {
        return;
    }
    if (PlayerDataMannager::gameState == GameState::PlayIng) {
        GameTimeCalt();
        PlayeGameTimeLostSound();
    }
    ChildUpdate();
}

// The clock counts used time up towards the allowance. Penalties therefore add to m_GameUseTime
// and extra time subtracts from it, while m_GameCanUseTime is set when the cards are dealt.
void BingoGameUiCtrl::GameTimeCalt() {
    m_GameUseTime += engine::Time::Delta();
    if (m_GameCanUseTime > m_GameUseTime) {
        if (BingoToolUiCtrl* hud = Hud()) {
            // The cast drops the fraction, so 9.8 seconds left are shown as 9.
            hud->ShowTime(static_cast<int>(SecondsLeft()));
        }
        return;
    }
    PlayerDataMannager::gameState = GameState::GameOver;
    // Passing false marks a round that ran out of time, which can still be continued with bought
    // time.
    DoGameOver(false);
}

void BingoGameUiCtrl::PlayeGameTimeLostSound() {
    ApplyWarnings(m_Warnings.Step(SecondsLeft()));
}

// Carries out the sound commands in order. The flag of PlayLoopEffectSound means stop: false
// starts the loop and true ends it.
void BingoGameUiCtrl::ApplyWarnings(const std::vector<TimeWarnings::Command>& commands) const {
    for (const TimeWarnings::Command& command : commands) {
        switch (command.action) {
        case TimeWarnings::Action::PlayOnce:
            PlayBingo(command.sound);
            break;
        case TimeWarnings::Action::StartLoop:
            SoundManager::instance().PlayLoopEffectSound(command.sound, false);
            break;
        case TimeWarnings::Action::StopLoop:
            // The sound manager may already be gone when the whole scene is torn down.
            if (SoundManager* sounds = m_Sounds.Get()) {
                sounds->PlayLoopEffectSound(command.sound, true);
            }
            break;
        }
    }
}

// StopAll is asked of the type and not of m_Warnings, so this can be called whatever warnings have
// been played so far, even repeatedly.
void BingoGameUiCtrl::StopWarnings() const {
    ApplyWarnings(TimeWarnings::StopAll());
}

void BingoGameUiCtrl::OnClickNetBallBtn() {
    if (PlayerDataMannager::gameState != GameState::PlayIng) {
        return;
    }
    // Next is free only when no card still waits for the current number. Otherwise the press costs
    // time and the ball stays.
    if (CheckCanChangeNumber()) {
        // The tutorial's current step has to be closed before the next call schedules its own
        // step.
        OnOperationStep(true);
        ChangeTargetNumber();
        PlayBingo(SoundType::click);
        return;
    }
    ApplyBadDaub();
}

// The penalty only raises the used time. If that uses up the allowance, GameTimeCalt ends the
// round at its next run.
void BingoGameUiCtrl::ApplyBadDaub() {
    m_GameUseTime += badDaubSeconds;
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowTimeReduceEffect(static_cast<int>(badDaubSeconds));
    }
    PlayBingo(SoundType::bad_daub);
}

// Counts cards, not cells, that still wait for the current number. The search result is compared
// with the end of a second panelDontUseNumbers call, so that method must return a reference to one
// and the same list.
int BingoGameUiCtrl::GetPanelsEquelCurrentNumberCount() const {
    return static_cast<int>(std::ranges::count_if(m_Panels, [this](const auto& panel) {
        const BingoTimeGamePanelCtrl* card = panel.Get();
        return card != nullptr && std::ranges::find(card->panelDontUseNumbers(), currentNumber) !=
                                      card->panelDontUseNumbers().end();
    }));
}

bool BingoGameUiCtrl::CheckCanChangeNumber() const {
    return GetPanelsEquelCurrentNumberCount() == 0;
}

void BingoGameUiCtrl::AnswerSelectNumber(int number, bool& accepted) {
    accepted = OnPanelSelectNumber(number);
}

// Decides whether a daub stands. The right number is accepted and charges the power-up. A wrong
// one is refused, and it costs time only while some card still waits for the current number.
bool BingoGameUiCtrl::OnPanelSelectNumber(int number) {
    if (number == currentNumber && currentNumber != -1) {
        OnOperationStep(false);
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::UpDateToolsCharge),
                                          chargeDelay);
        // The limit is 1 and not 0 because the card learns that its daub stands only when this
        // returns, so it is still counted. If two cards hold 42, the first daub counts 2 and the
        // ball stays; the second counts 1 and the next ball is called.
        if (GetPanelsEquelCurrentNumberCount() <= 1) {
            ChangeTargetNumber();
        }
        return true;
    }
    if (CheckCanChangeNumber()) {
        PlayBingo(SoundType::daub_wrong);
        return false;
    }
    ApplyBadDaub();
    return false;
}

void BingoGameUiCtrl::ShowPageText() {
    if (engine::Text* page = m_PageNumber.Get()) {
        page->SetText(std::to_string(m_PanelCurrentPage) + "/" + std::to_string(m_PanelMaxPage));
    }
}

// Turns the page for both the swipe and the change button; a positive dir goes forward. Paging is
// locked until GameStart and again while a move is under way.
void BingoGameUiCtrl::ReciveFromSwing(int dir) {
    PlayBingo(SoundType::click);
    if (!m_IsAllowChangePage) {
        return;
    }
    // Keeps the target between 1 and the last page. On page 2 of 2, a dir of 1 gives min(3, 2) =
    // 2, which is the current page, so nothing moves.
    const int target = m_PanelCurrentPage + dir <= 0 ? 1 : std::min(m_PanelCurrentPage + dir, m_PanelMaxPage);
    if (target == m_PanelCurrentPage) {
        return;
    }
    m_PanelCurrentPage = target;
    if (engine::Object* container = m_PanelContainer.Get();
        container != nullptr && container->Rect() != nullptr) {
        const engine::Vector2 from = container->Rect()->anchoredPosition;
        // Going forward raises the container by one page height, which brings the cards below into
        // view.
        const float step = dir > 0 ? m_PanelHeight : -m_PanelHeight;
        engine::Tween::AnchorMove(container, {from.x, from.y + step}, static_cast<float>(pageMoveSeconds))
            .SetEase(engine::EaseType::InOutQuad);
    }
    // The lock lasts until ReBuildPanelGirdPos runs. A second turn during the tween would read a
    // half-moved position as its start, and the pages would no longer line up.
    m_IsAllowChangePage = false;
    m_PageChanging = true;
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::ReBuildPanelGirdPos),
                                      pageRebuildSeconds);
    ShowPageText();
    // The change button turns round at either end, so over three pages it walks 1, 2, 3, 2, 1.
    if (m_PanelCurrentPage == 1) {
        isAddPage = true;
    }
    if (m_PanelCurrentPage == m_PanelMaxPage) {
        isAddPage = false;
    }
}

// Runs after the page has moved: the grids are set up again for the new position, and only then is
// paging unlocked.
void BingoGameUiCtrl::ReBuildPanelGirdPos() {
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get(); card != nullptr && card->gird() != nullptr) {
            card->gird()->ReInitGird();
        }
    }
    m_IsAllowChangePage = true;
    m_PageChanging = false;
}

void BingoGameUiCtrl::OnClickChangeCardBtn() {
    PlayBingo(SoundType::click);
    ReciveFromSwing(isAddPage ? 1 : -1);
}

// The highest card id on the shown page, limited by the cards dealt: page 2 of a three-card round
// gives min(4, 3) = 3.
int BingoGameUiCtrl::GetPanelMax() const {
    return std::min(2 * m_PanelCurrentPage, static_cast<int>(m_Panels.size()));
}

bool BingoGameUiCtrl::IsPanelOnShownPage(int panalId) const {
    // Page 2 covers the ids above 2 and up to 4, which are cards 3 and 4.
    return 2 * m_PanelCurrentPage - 2 < panalId && panalId <= 2 * m_PanelCurrentPage;
}

// Callers must check for null, which comes back when there are no cards or when the chosen one has
// gone.
BingoTimeGamePanelCtrl* BingoGameUiCtrl::RandomPanel() const {
    if (m_Panels.empty()) {
        return nullptr;
    }
    return m_Panels[static_cast<std::size_t>(
                        engine::Random::Default().Range(0, static_cast<int>(m_Panels.size())))]
        .Get();
}

void BingoGameUiCtrl::StartItemsOnRandomCard(ItemType type) {
    if (BingoTimeGamePanelCtrl* card = RandomPanel()) {
        // Ids 1 and 2 make up the first page, which is the one on show while the starting items
        // are laid.
        card->RealCreateSmallTools(type, card->PanalId < 3);
    }
}

// Gives every card its own items first, then lays a Box on one random card in about half the
// rounds, and last a Diamond by the chance that fits the pool.
void BingoGameUiCtrl::GameStartCreateDiamon() {
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get()) {
            card->OprationCenter();
            card->CreateSmallTools();
        }
    }
    engine::Random& random = engine::Random::Default();
    if (random.Value() < 0.5f) {
        StartItemsOnRandomCard(ItemType::Box);
    }
    const int diamonds = PlayerDataMannager::playerGameDiamonCount();
    // This guards the table index. A pool of five or more has no entry, so no diamond is laid.
    if (diamonds < 0 || diamonds >= static_cast<int>(diamondChance.size())) {
        spdlog::warn("The bonus pool holds {} diamonds; no diamond is laid", diamonds);
        return;
    }
    // With two diamonds in the pool the entry is 20, so about one round in five gets another.
    if (100.0f * random.Value() <= static_cast<float>(diamondChance[static_cast<std::size_t>(diamonds)])) {
        StartItemsOnRandomCard(ItemType::Diamond);
    }
}

// Without the ready-go the time is added at once. With it, the amount waits in m_AddTimePending
// until the overlay calls FinishAddTime, and the clock stands still if the round had run out.
void BingoGameUiCtrl::AddTime(int count, bool isShowReading) {
    if (!isShowReading) {
        // One second more than count is given: with 100 seconds used, a count of 10 leaves 89.
        m_GameUseTime -= count + 1;
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowTime(static_cast<int>(SecondsLeft()));
        }
        return;
    }
    m_AddTimePending = count;
    if (BingoTimeReadingUICtrl* overlay = Overlay()) {
        overlay->ShowReadGo(engine::Callback<>::Bind(this, &BingoGameUiCtrl::FinishAddTime));
    } else {
        FinishAddTime();
    }
}

void BingoGameUiCtrl::AddBoughtTime(int count, std::int64_t paid) {
    // Has to be stored before AddTime, which runs FinishAddTime immediately when there is no
    // overlay.
    m_AddTimePaid = paid;
    AddTime(count, true);
}

// True only in the gap after the time ran out and before the round is finally over:
// DoGameOver(false) sets GameOver but leaves all three flags alone.
bool BingoGameUiCtrl::CanBuyTime() const {
    return PlayerDataMannager::gameState == GameState::GameOver && !m_Closing && !m_DirectOverDone &&
           !m_GuideOverDone;
}

// Unlike CanBuyTime, this does not ask for GameOver, so it also holds while the round is being
// played.
bool BingoGameUiCtrl::CanTakeRocket() const {
    return !m_Closing && !m_DirectOverDone && !m_GuideOverDone;
}

void BingoGameUiCtrl::FinishAddTime() {
    // Both values are cleared as they are read, so a payment can be given back only once.
    const int count = std::exchange(m_AddTimePending, 0);
    const std::int64_t paid = std::exchange(m_AddTimePaid, 0);
    // A blackout during the ready-go ended the round: the time cannot be used.
    if (!CanBuyTime()) {
        if (paid > 0) {
            PlayerGlobalData::AddPlayerDollarCount(paid);
            spdlog::info("The round ended before its bought time began; its {} coins are given back", paid);
        }
        return;
    }
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowTimeAddEffect(count);
    }
    // Back in PlayIng, Update runs the clock again. The used time is lowered in the same call,
    // before the next frame could find the allowance still used up.
    PlayerDataMannager::gameState = GameState::PlayIng;
    m_GameUseTime -= count + 1;
    if (BingoToolUiCtrl* hud = Hud()) {
        hud->ShowTime(static_cast<int>(SecondsLeft()));
    }
}

// Rebuilds the total from zero, so it can run at each stage of ending the round without counting a
// line twice. The blackout flag is only ever raised here, never cleared.
void BingoGameUiCtrl::UpDateAllBingoCount() {
    // Read off the cells, so lines a card has not recounted yet (a rocket's, a late automatic
    // daub's) are paid too.
    int total = 0;
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get()) {
            total = SaturatingAdd(total, BingoTimeGamePanelCtrl::RoundTotal(card->StandingBingoCount(),
                                                                            card->useBingoToolsCount()));
            if (card->IsBlackout()) {
                PlayerDataMannager::UserIsGetBigJiangDiao = true;
            }
        }
    }
    PlayerDataMannager::getAllBingoCount = total;
}

// Completes automatic daubs still waiting for their delay. It has to run before the final count,
// or their lines would be missing from it.
void BingoGameUiCtrl::FinishPendingDaubs() {
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get()) {
            card->FinishAutoSelects();
        }
    }
}

// Ends play and hands over to the overlay. With false, the time ran out, and this may happen again
// after bought time. With true, the round goes straight to the summary, and a repeated request is
// ignored.
void BingoGameUiCtrl::DoGameOver(bool isDirctToGameSumary) {
    if (m_Closing || (isDirctToGameSumary && m_DirectOverDone)) {
        return;
    }
    m_DirectOverDone = m_DirectOverDone || isDirctToGameSumary;
    PlayerDataMannager::gameState = GameState::GameOver;
    UpDateAllBingoCount();
    StopWarnings();
    PlayBingo(SoundType::round_over);
    if (BingoTimeReadingUICtrl* overlay = Overlay()) {
        overlay->DoGameOver(isDirctToGameSumary);
    } else {
        ColoseGameUI(UIType::BingoTimeSumary);
    }
}

// Draws guideNumberCount + 1 different numbers. The range must hold at least that many, or the
// loop would not end.
BingoGameUiCtrl::GuideNumbers BingoGameUiCtrl::DrawGuideNumbers(engine::Random& random) {
    std::vector<int> drawn;
    while (std::cmp_less(drawn.size(), guideNumberCount + 1)) {
        const int n = random.Range(guideFirstNumber, guideLastNumber + 1);
        if (std::ranges::find(drawn, n) == drawn.end()) {
            drawn.push_back(n);
        }
    }
    GuideNumbers numbers;
    // The banned number is taken before sorting, so it is a random one and not simply the largest.
    // From the draws 7, 3, 12 with a count of 2, 12 is banned and the card gets 3 and 7.
    numbers.banned = drawn.back();
    drawn.pop_back();
    std::ranges::sort(drawn);
    numbers.firstCard = std::move(drawn);
    return numbers;
}

void BingoGameUiCtrl::AwakeCreateNum() {
    // A video round keeps the lists the last speed round left.
    if (GameTypeMannager::gamePlayType == GamePalyType::VideoBingo) {
        return;
    }
    openingGuide = GuideManager::instance().CheckCanGuide(GamePalyType::SpecialBingo, -1);
    if (!openingGuide) {
        // An ordinary speed round clears both lists, so numbers from an earlier tutorial do not
        // carry over.
        PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.reset();
        PlayerDataMannager::SpecailGuideUsedGobalBanUsed.reset();
        return;
    }
    GuideNumbers numbers = DrawGuideNumbers(engine::Random::Default());
    gobalBanBall = numbers.banned;
    PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed = std::move(numbers.firstCard);
    PlayerDataMannager::SpecailGuideUsedGobalBanUsed = std::vector<int>{gobalBanBall};
}

std::vector<int> BingoGameUiCtrl::GetTouriGuideNumber() const {
    if (!openingGuide) {
        return {};
    }
    const BingoTimeGamePanelCtrl* card = m_Panels.empty() ? nullptr : m_Panels.front().Get();
    // The plan below reads up to index 14, so a missing card or a short number list gives no plan,
    // and the balls are drawn as usual.
    if (card == nullptr || card->panelNumber().size() < BingoTimeGird::cellCount) {
        spdlog::warn("The tutorial round has no first card; it plans no balls");
        return {};
    }
    const std::vector<int>& numbers = card->panelNumber();
    // The third ball is the banned number, which DrawGuideNumbers kept apart from the first card's
    // numbers. The others are read from that card.
    std::vector<int> plan{numbers[14], numbers[13], gobalBanBall, numbers[11], numbers[10]};
    std::string line = "Plan: ";
    for (int n : plan) {
        line += std::to_string(n) + " ";
    }
    spdlog::info("{}", line);
    return plan;
}

// Turns a broken tutorial into an ordinary round. PauseTime must be released here, or Update would
// keep returning early and the clock would never move; clearing the plan sends the next call to
// the normal draw.
void BingoGameUiCtrl::LeaveGuide(const char* why) {
    spdlog::warn("The speed bingo tutorial ends here ({}); the round plays on as any other", why);
    openingGuide = false;
    PauseTime = false;
    guideBallPlan.clear();
}

void BingoGameUiCtrl::CheckGuideForSpecial() {
    PauseTime = true;
    // The panel receives DoGameOverForSpecialGuide as its callback, so finishing the tutorial ends
    // the round through that method.
    if (SpeedBingoGuideSeam::TryOpenGuide(
            engine::Callback<>::Bind(this, &BingoGameUiCtrl::DoGameOverForSpecialGuide)) == nullptr) {
        LeaveGuide("its panel did not open");
    }
}

// Runs a short while after each tutorial call and shows the step that belongs to it. The first run
// opens the panel, and the run after guideNumberCount steps ends the tutorial.
void BingoGameUiCtrl::OnPushNewBall() {
    if (!openingGuide || m_Closing) {
        return;
    }
    ++EnterGuideId;
    if (EnterGuideId == 1) {
        CheckGuideForSpecial();
        // Opening the panel may have failed, in which case LeaveGuide has already cleared the
        // flag.
        if (!openingGuide) {
            return;
        }
    }
    ISpeedBingoGuide* panel = SpeedBingoGuideSeam::Panel();
    if (panel == nullptr) {
        LeaveGuide("its panel has gone");
        return;
    }
    panel->OpenGuide(EnterGuideId);
    // The clock waits while a step is shown; OnOperationStep releases it when the player has
    // acted.
    PauseTime = true;
    spdlog::info("OnPushNewBall....: {}", EnterGuideId);
    if (EnterGuideId > guideNumberCount) {
        DoEndGuide();
    }
}

void BingoGameUiCtrl::OnOperationStep(bool /*fromClickNextBall*/) {
    if (!openingGuide) {
        return;
    }
    spdlog::info("OnOperationStep....: {}", EnterGuideId);
    // From step guideNumberCount on, the player's action ends the tutorial after a delay. The
    // return leaves the clock paused meanwhile.
    if (EnterGuideId > guideNumberCount - 1) {
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::DoEndGuide),
                                          guideEndDelay);
        return;
    }
    if (ISpeedBingoGuide* panel = SpeedBingoGuideSeam::Panel()) {
        panel->CloseGuieStep();
    }
    PauseTime = false;
}

void BingoGameUiCtrl::DoEndGuide() {
    // The last daub and the call after it may both ask; the first one ends the tutorial.
    if (!openingGuide) {
        return;
    }
    // Init stops the clock and blocks the Next button without marking the round as over yet.
    PlayerDataMannager::gameState = GameState::Init;
    openingGuide = false;
    guideBallPlan.clear();
    StopWarnings();
    if (ISpeedBingoGuide* panel = SpeedBingoGuideSeam::Panel()) {
        panel->OnGuideModeHappenBingo();
        return;
    }
    spdlog::warn("The speed bingo tutorial's panel has gone; the round ends without its closing box");
    DoGameOverForSpecialGuide();
}

// The tutorial's counterpart of DoGameOver, with its own flag so that it runs only once. It also
// rules out bought time and rockets, since both checks read that flag.
void BingoGameUiCtrl::DoGameOverForSpecialGuide() {
    if (m_Closing || m_GuideOverDone) {
        return;
    }
    m_GuideOverDone = true;
    PlayerDataMannager::gameState = GameState::GameOver;
    UpDateAllBingoCount();
    StopWarnings();
    PlayBingo(SoundType::round_over);
    if (BingoTimeReadingUICtrl* overlay = Overlay()) {
        overlay->DoGameOverForSpecialGuide();
    } else {
        ColoseGameUI(UIType::BingoTimeSumary);
    }
}

// Sends the rocket over every card, telling each whether it is on the shown page, and schedules
// the summary for rocketSummarySeconds later.
void BingoGameUiCtrl::UseHuoJian() {
    PlayBingo(SoundType::rocket);
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get()) {
            card->UseHuoJian(IsPanelOnShownPage(card->PanalId));
        }
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &BingoGameUiCtrl::CloseIntoSummaryAfterRocket), rocketSummarySeconds);
}

void BingoGameUiCtrl::CloseIntoSummaryAfterRocket() {
    // The summary counts the rocket's lines as it opens.
    ColoseGameUI(UIType::BingoTimeSumary);
}

bool BingoGameUiCtrl::RocketSweeping() const {
    const BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance.Get();
    return overlay != nullptr && overlay->IsSweeping();
}

// Opens the summary that ColoseGameUI held back during a sweep. The flag is cleared as it is read,
// so a later sweep does not open it again.
void BingoGameUiCtrl::OnSweepsFinished() {
    if (std::exchange(m_SummaryAfterSweeps, false)) {
        ColoseGameUI(UIType::BingoTimeSumary);
    }
}

void BingoGameUiCtrl::ShowAndHidenNextBallButton(bool IsShow) {
    if (engine::Object* button = m_NetBallBtn.Get()) {
        button->SetActive(IsShow);
    }
}

// The common way out of the round, to the summary or to another screen. Once m_Closing is set,
// further requests are ignored, so two triggers cannot open two screens.
void BingoGameUiCtrl::ColoseGameUI(const GameAsset& openUIType) {
    if (m_Closing) {
        return;
    }
    const bool toSummary = openUIType.Key() == UIType::BingoTimeSumary.Key();
    // A bought rocket's lines are paid: the summary waits for its sweep.
    if (toSummary && RocketSweeping()) {
        // m_Closing is deliberately still false on this path; otherwise the repeated call from
        // OnSweepsFinished would return at the top.
        PlayerDataMannager::gameState = GameState::GameOver;
        m_SummaryAfterSweeps = true;
        return;
    }
    m_Closing = true;
    PlayerDataMannager::gameState = GameState::GameOver;
    StopWarnings();
    // The round ends once, and the summary pays every line the cards hold as it opens.
    if (toSummary) {
        // Finishing the daubs first lets the count below include the lines they complete.
        FinishPendingDaubs();
        UpDateAllBingoCount();
    }
    // Shared with the callback, so the flag stays valid even if the callback runs after this
    // method has returned.
    auto opened = std::make_shared<bool>(false);
    UIManager::instance().OpenUI(openUIType,
                                 UIManager::OpenCallback::Closure(this, [this, opened](engine::Object*) {
                                     *opened = true;
                                     FadeAndCloseSoon();
                                 }));
    if (!*opened) {
        spdlog::error("{} did not open; the round screen stays", openUIType.prefabName);
    }
}

void BingoGameUiCtrl::FadeAndCloseSoon() {
    // The new screen's callback may arrive more than once; the fade and the close are started a
    // single time.
    if (m_ScreenClosing) {
        return;
    }
    m_ScreenClosing = true;
    ColorAnimation::OnlyCanvasGroup(&Owner(), PlayerDataMannager::UICloseAlpha,
                                    PlayerDataMannager::colseUIUseTime, ColorAnimation::LoopType::None);
    // The close is timed to the length of the fade, so the screen is removed when the fade is
    // done.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoGameUiCtrl::CloseRoundScreen),
                                      PlayerDataMannager::colseUIUseTime);
}

void BingoGameUiCtrl::CloseRoundScreen() {
    CloseUI();
}

void BingoGameUiCtrl::BackYaZhu() {
    // Leaving this way skips the final count and the wait for a rocket, since both belong to the
    // summary only.
    ColoseGameUI(UIType::BingoTimeYaZhu);
}

void BingoGameUiCtrl::CloseUI() {
    UIManager::instance().Close(UIType::BingoTimeMainGame, true, false);
}

void BingoGameUiCtrl::OnDestroy() {
    if (GamePlayPosManager* backKey = m_BackKey.Get()) {
        backKey->onAnglePress.Unsubscribe(engine::Callback<>::Bind(this, &BingoGameUiCtrl::BackYaZhu));
    }
    // A looping warning is played by the sound manager, not by this screen, so it would go on
    // after the screen is destroyed.
    StopWarnings();
}

// Picks the power-up to charge next, both at the start and after each use. With none owned, the
// counter becomes -1, which makes UpDateToolsCharge ignore further daubs.
void BingoGameUiCtrl::InitCanuseTools() {
    PlayerDataMannager::SaveToolsData();
    m_CurrentUseToolsType = GetRandCanUseType();
    BingoToolUiCtrl* hud = Hud();
    if (m_CurrentUseToolsType == ItemType::None) {
        m_NowClickTimes = -1;
        if (hud != nullptr) {
            hud->ShowNoPower();
        }
        return;
    }
    m_NowClickTimes = 0;
    if (hud != nullptr) {
        hud->ChangeToolsIcon(m_CurrentUseToolsType);
    }
}

ItemType BingoGameUiCtrl::GetRandCanUseType() {
    return DrawOwnedPowerup(PlayerDataMannager::speedBingoPowerups);
}

// Each owned type is listed once however many the player has, so five of one kind and one of
// another are equally likely.
ItemType BingoGameUiCtrl::DrawOwnedPowerup(std::span<const ItemType> allowed) {
    std::vector<ItemType> owned;
    for (const auto& [key, count] : PlayerDataMannager::allToolsData().items()) {
        const ItemType type = PlayerDataMannager::ToolsKeyToType(key);
        if (std::ranges::find(allowed, type) != allowed.end() &&
            PlayerDataMannager::GetToolsCount(type) > 0) {
            owned.push_back(type);
        }
    }
    if (owned.empty()) {
        return ItemType::None;
    }
    return owned[static_cast<std::size_t>(
        engine::Random::Default().Range(0, static_cast<int>(owned.size())))];
}

// Daubs 1 and 2 fill the charge to a third and two thirds, and daub 3 fills it and uses the
// power-up. Daub 4 only picks the next one and resets the counter, so the second use comes at daub
// 7.
void BingoGameUiCtrl::UpDateToolsCharge() {
    if (m_NowClickTimes < 0) {
        return;
    }
    const int k = ++m_NowClickTimes;
    if (k >= 1 && k <= 3) {
        if (BingoToolUiCtrl* hud = Hud()) {
            hud->ShowPowerCharge(static_cast<float>(k) / 3.0f);
        }
    }
    if (k == 3) {
        GameUseTool();
    } else if (k == 4) {
        InitCanuseTools();
    }
}

void BingoGameUiCtrl::GameUseTool() {
    PlayBingo(SoundType::powerup_use);
    const ItemType type = m_CurrentUseToolsType;
    if (IsAutoSelect(type)) {
        // The number of automatic daubs follows from the position in the enum: AutoSelect3 gives
        // 3.
        AutoSelect(static_cast<int>(type) - static_cast<int>(ItemType::AutoSelect1) + 1, type);
        PlayerDataMannager::ChangeToolsCount(type, -1, true);
        return;
    }
    BingoTimeGamePanelCtrl* card = RandomPanel();
    // The item is taken from the player's stock only when the card reports that it was used.
    if (card != nullptr && card->UseTools(type, nullptr, IsPanelOnShownPage(card->PanalId))) {
        PlayerDataMannager::ChangeToolsCount(type, -1, true);
    }
}

// A card is drawn anew for each daub, so the same card can be chosen more than once. All the daubs
// wait the same delay; FinishPendingDaubs completes those still waiting when the summary opens.
void BingoGameUiCtrl::AutoSelect(int count, ItemType autoSelectType) {
    for (int i = 0; i < count; ++i) {
        if (BingoTimeGamePanelCtrl* card = RandomPanel()) {
            card->AutoDeleaySelect(autoSelectType, static_cast<float>(autoSelectDelay), nullptr,
                                   IsPanelOnShownPage(card->PanalId));
        }
    }
}

} // namespace BingoTime
