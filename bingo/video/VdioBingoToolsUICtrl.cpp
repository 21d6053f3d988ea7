/*
 * Drives the HUD of a video round. ChildAwake finds the scene objects, then ChildStart measures
 * the rack and subscribes to the round, whose two events swap the power panel and the clock. A
 * called ball is shown large at its entry and then handed to AddBall, where the rack object
 * decides places and delays by id while this code moves the matching scene objects. An extra-ball
 * offer is a copy of a hidden pattern; a press opens the purchase and destroys it, while
 * MoveAddBall turns an unpressed one into a rack ball.
 */
#include "bingo/video/VdioBingoToolsUICtrl.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "app/widgets/TemplatePattern.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "bingo/video/VdioBingoReadingUICtrl.h"
#include "engine/clip/Animation.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace BingoTime {

namespace {

constexpr const char* entryClip = "VdioNumberBall";
constexpr const char* rackClip = "VdioBallRotation";

void PlayClick() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
}

// A null ball, or one without an Animation, plays nothing, so callers need no check of their own.
void PlayClip(engine::Object* ball, const char* clip) {
    if (auto* animation = ball != nullptr ? ball->GetComponent<engine::Animation>() : nullptr) {
        animation->Play(clip);
    }
}

} // namespace

void VdioBingoToolsUICtrl::DescribeFields(engine::FieldList<VdioBingoToolsUICtrl>& fields) {
    fields.Inherit<BingoToolUiCtrl>();
}

void VdioBingoToolsUICtrl::ChildAwake() {
    const engine::Object& root = Owner();
    _showBall = engine::Ref<engine::Object>(engine::RequireChild(root, "Ball"));
    _uiBallContainer = engine::Ref<engine::Object>(engine::RequireChild(root, "BallContaner"));
    m_CreatePos = engine::Ref<engine::Object>(engine::RequireChild(root, "Ball/AnimaCreatePos"));
    m_RestPos = engine::Ref<engine::Object>(engine::RequireChild(root, "Ball/AnimDestroyPos"));
    m_Power = engine::Ref<engine::Object>(engine::RequireChild(root, "Power"));
    _gameTimeObj = engine::Ref<engine::Object>(engine::RequireChild(root, "GameTime"));
    if (engine::Object* left = engine::RequireChild(root, "NumberLeft")) {
        _numberLeftText = engine::Ref<engine::Text>(left->GetComponent<engine::Text>());
    }
    _addBallButtonTemp = engine::Ref<engine::Object>(engine::RequireChild(root, "Ball/AddBallButton"));
    _tipHand = engine::Ref<engine::Object>(engine::RequireChild(root, "Hand"));
    // This object serves only as the pattern for ShowAddBallButton, which activates the copy and
    // leaves the pattern hidden.
    SetActive(_addBallButtonTemp, false);
    SetActive(_tipHand, false);
    SetActive(_gameTimeObj, false);
    BindClick(root, "menu", engine::Callback<>::Bind(this, &VdioBingoToolsUICtrl::OnClickMenuButton));
    BindClick(root, "GameTime/EndButton",
              engine::Callback<>::Bind(this, &VdioBingoToolsUICtrl::OnClickEndGame));
    // The handler is a member of the base class, so the pointer is cast to the base for the two to
    // match.
    BindClick(root, "Power/PowerTip/NoPower/AddPowerButton",
              engine::Callback<>::Bind(static_cast<BingoToolUiCtrl*>(this),
                                       &BingoToolUiCtrl::OnClickAddPowerBingoTime));
}

void VdioBingoToolsUICtrl::ChildStart() {
    if (const engine::Object* target = Owner().Find("Ball/Target"); target != nullptr && target->Rect()) {
        // The step between neighbouring rack places, in world units: a target 100 wide at a rate
        // of 0.01 gives 1.1 * 100 * 0.01 = 1.1. Without a target it stays zero, and all places
        // fall on the rest position.
        _ballMoveDistance = {
            rackSpacing * target->Rect()->sizeDelta.x * PlayerDataMannager::localToWroldRate.x, 0};
    }
    VdioBingoGameUICtrl* round = Round();
    if (round == nullptr) {
        spdlog::error("The video HUD finds no video round; its ball rack and offers stay still");
        return;
    }
    round->onChangeBallUseUp.Subscribe(
        engine::Callback<>::Bind(this, &VdioBingoToolsUICtrl::OnChangeBallUseUp));
    round->onAddNumber.Subscribe(engine::Callback<int>::Bind(this, &VdioBingoToolsUICtrl::OnAddNumber));
}

VdioBingoGameUICtrl* VdioBingoToolsUICtrl::Round() const {
    // The cast gives null both when there is no round and when the current one is of another kind,
    // so callers must check.
    return dynamic_cast<VdioBingoGameUICtrl*>(BingoGameUiCtrl::instance.Get());
}

void VdioBingoToolsUICtrl::ShowLeftNumber(int count) {
    if (engine::Text* text = _numberLeftText.Get()) {
        text->SetText(std::to_string(count));
    }
}

void VdioBingoToolsUICtrl::PlayBallStartShowAnimation(engine::Object* numberBall) {
    engine::Object* parent = _showBall.Get();
    if (numberBall == nullptr || parent == nullptr) {
        return;
    }
    numberBall->SetParent(parent, true);
    if (const engine::Object* create = m_CreatePos.Get()) {
        numberBall->SetWorldPosition(create->WorldPosition());
    }
    // The ball enters a fifth larger than normal; its first slide in MoveRackBall brings it back
    // to scale 1.
    numberBall->SetLocalScale({ballStartShowScale, ballStartShowScale});
    PlayClip(numberBall, entryClip);
}

void VdioBingoToolsUICtrl::AddBall(engine::Object* numberBall) {
    engine::Object* container = _uiBallContainer.Get();
    if (numberBall == nullptr || container == nullptr) {
        return;
    }
    numberBall->SetParent(container, true);
    // Ids only count up and are not handed out again, so a delayed move meant for an old ball
    // cannot reach a newer one.
    const int id = m_NextBallId++;
    m_RackBalls[id] = engine::Ref<engine::Object>(numberBall);
    const VdioBingoRack::Added added = m_Rack.AddBall(id);
    for (const VdioBingoRack::Move& move : added.moves) {
        // The closure below runs after this loop and its list of moves are gone, so it takes
        // copies of both numbers.
        const int ball = move.ball;
        const int place = move.place;
        if (move.delay <= 0) {
            MoveRackBall(ball, place);
            continue;
        }
        SchudleManger::instance().MustExecuteSchudle(
            engine::Callback<>::Closure(this, [this, ball, place] { MoveRackBall(ball, place); }),
            move.delay);
    }
    if (added.removed) {
        const auto it = m_RackBalls.find(*added.removed);
        // The pushed-out ball keeps its object and its map entry for removeDelay, so that moves
        // due before then still find it.
        if (it != m_RackBalls.end()) {
            if (engine::Object* old = it->second.Get()) {
                TemplatePattern::DestroyAfter(old, VdioBingoRack::removeDelay);
            }
            // Its last slide is still scheduled; the handle reads empty once it is gone.
            SchudleManger::instance().MustExecuteSchudle(
                engine::Callback<>::Closure(this, [this, gone = *added.removed] { m_RackBalls.erase(gone); }),
                VdioBingoRack::removeDelay);
        }
    }
}

// May run well after AddBall scheduled it, so it looks the ball up again by id and does nothing if
// the entry or the object is gone. Place 0 is the rest position itself; place 2 lies two steps
// along from it.
void VdioBingoToolsUICtrl::MoveRackBall(int id, int place) {
    const auto it = m_RackBalls.find(id);
    engine::Object* ball = it != m_RackBalls.end() ? it->second.Get() : nullptr;
    const engine::Object* rest = m_RestPos.Get();
    if (ball == nullptr || rest == nullptr) {
        return;
    }
    const engine::Vector2 target = rest->WorldPosition() + _ballMoveDistance * static_cast<float>(place);
    const auto seconds = static_cast<float>(VdioBingoRack::moveSeconds);
    engine::Tween::Move(ball, target, seconds);
    engine::Tween::Scale(ball, 1.0f, seconds);
    PlayClip(ball, rackClip);
}

// Ends an offer nobody pressed by sliding it into the rack. Unlike a press, this leaves
// _isShowAddBallButton true, so the offer can return the next time the balls run out.
void VdioBingoToolsUICtrl::MoveAddBall() {
    engine::Object* offer = _nowAddBallOBj.Get();
    if (offer == nullptr || !offer->ActiveInHierarchy()) {
        return;
    }
    // Cleared first, so that AddBallOfferOnShow no longer counts this ball as an offer.
    _nowAddBallOBj = {};
    // In the rack it is a ball like the others, no longer an offer.
    if (auto* button = offer->GetComponent<engine::Button>()) {
        button->onClick.Clear();
    }
    AddBall(offer);
}

// Runs when the balls are used up: the clock replaces the power panel, and the offer follows after
// a pause unless it has been pressed before.
void VdioBingoToolsUICtrl::OnChangeBallUseUp() {
    SetActive(m_Power, false);
    SetActive(_gameTimeObj, true);
    if (VdioBingoReadingUICtrl* overlay =
            dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance.Get())) {
        overlay->ShowBuyHuoButton();
    }
    TimeTipShowHand();
    if (_isShowAddBallButton) {
        // The offer waits as long as one call would take, but at most 3 seconds: a call time of 2
        // gives 2, and one of 5 gives 3.
        const double delay =
            std::min(static_cast<double>(PlayerDataMannager::callNumberSpeedToTime()), maxOfferDelay);
        SchudleManger::instance().Schudle(
            engine::Callback<>::Bind(this, &VdioBingoToolsUICtrl::ShowAddBallButton), delay);
    }
}

// Undoes the swap of OnChangeBallUseUp once there are balls to call again; the number added plays
// no part.
void VdioBingoToolsUICtrl::OnAddNumber(int /*count*/) {
    if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance.Get()) {
        overlay->HideenBuyHuoJianButton();
    }
    SetActive(m_Power, true);
    SetActive(_gameTimeObj, false);
}

void VdioBingoToolsUICtrl::ShowAddBallButton() {
    engine::Object* pattern = _addBallButtonTemp.Get();
    engine::Object* parent = _showBall.Get();
    // An offer pressed while this one waited makes no second one; nor does an ended round.
    if (pattern == nullptr || parent == nullptr || !_isShowAddBallButton ||
        PlayerDataMannager::gameState == GameState::GameOver || AddBallOfferOnShow()) {
        return;
    }
    engine::Object* copy = CopyPattern(*pattern, *parent);
    if (copy == nullptr) {
        return;
    }
    copy->SetName("AddBallOffer");
    copy->SetActive(true);
    // The closure keeps a handle rather than the raw pointer; should the copy be gone, the press
    // passes null, which OnClickAddBallButton accepts.
    engine::Ref<engine::Object> handle(copy);
    if (auto* button = copy->GetComponent<engine::Button>()) {
        button->onClick.Subscribe(
            engine::Callback<>::Closure(this, [this, handle] { OnClickAddBallButton(handle.Get()); }));
    }
    _nowAddBallOBj = handle;
}

void VdioBingoToolsUICtrl::OnClickAddBallButton(engine::Object* obj) {
    PlayClick();
    // Nothing in this class sets the flag back, so after one press this HUD makes no further
    // offer.
    _isShowAddBallButton = false;
    if (auto* overlay = dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance.Get())) {
        overlay->ShowBuyAddBall();
    }
    if (obj != nullptr) {
        obj->GetScene().Destroy(obj);
    }
    _nowAddBallOBj = {};
}

void VdioBingoToolsUICtrl::OnClickMenuButton() {
    PlayClick();
    UIManager::instance().OpenUI(UIType::VdioBingoSetUI);
    PlayerDataMannager::roundPause.Hold(RoundPause::Holder::Menu, PlayerDataMannager::gameState);
    // Hides the hand without storing the preference, so it can still appear later; only a press of
    // the end button counts as learned.
    HiddenTipHand();
}

void VdioBingoToolsUICtrl::OnClickEndGame() {
    VdioBingoGameUICtrl* round = Round();
    // After the end, or while a purchase waits for the store, the button does nothing; during a
    // rocket's sweep the round ends once the sweep is done.
    if (round == nullptr || !round->CanEnd()) {
        return;
    }
    TimeTipHiddenHand();
    PlayClick();
    // With the state at GameOver, a ShowAddBallButton that is still scheduled returns without
    // making an offer.
    PlayerDataMannager::gameState = GameState::GameOver;
    round->DoGameOver(false);
}

// The hand is placed on the clock each time it is shown, and no longer appears once the preference
// exists.
void VdioBingoToolsUICtrl::TimeTipShowHand() {
    engine::Object* hand = _tipHand.Get();
    if (hand == nullptr || PrefsKeys::vdioBingoShowTipHand.Exists()) {
        return;
    }
    if (const engine::Object* clock = _gameTimeObj.Get()) {
        hand->SetWorldPosition(clock->WorldPosition());
    }
    hand->SetActive(true);
}

void VdioBingoToolsUICtrl::HiddenTipHand() {
    SetActive(_tipHand, false);
}

void VdioBingoToolsUICtrl::TimeTipHiddenHand() {
    // TimeTipShowHand tests only whether the key exists, so the stored value itself does not
    // matter.
    PrefsKeys::vdioBingoShowTipHand.Set(1);
    HiddenTipHand();
}

} // namespace BingoTime
