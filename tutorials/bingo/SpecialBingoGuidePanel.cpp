/*
 * Opens a hint panel over a running speed bingo round, shows one hint per planned call and hands
 * control back through mackGameOver. TryOpenGuide reuses a live panel or opens one, and StartShow
 * with FindObj must succeed before any hint can be shown. OpenGuide then clears the last hint and
 * picks the next, until OpenGuideEndUI stores the line as over and shows the closing box. The
 * panel ends by that box's button or, in Update, when the round disappears; `answered` makes sure
 * only one of the two takes effect.
 */
#include "tutorials/bingo/SpecialBingoGuidePanel.h"

#include "app/guide/GuideManager.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/GuideTyping.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/HintPosHelper.h"
#include "tutorials/bingo/BingoGuideCells.h"

#include <spdlog/spdlog.h>

namespace {

constexpr GuideTyping::Timing typing{SpecialBingoGuidePanel::typeDelay, SpecialBingoGuidePanel::typeSeconds,
                                     GuideTyping::SoundFolder::VideoPoker};

// The text of `box`'s "TexBox/Text", kept from the first time the box is shown and cleared.
std::string KeepText(engine::Object* textObject, std::string& kept) {
    // Take runs even when `kept` is filled, because the first part of the `if` comes before its
    // test; the new result is then dropped.
    if (std::string taken = GuideTyping::Take(textObject); kept.empty()) {
        kept = std::move(taken);
    }
    return kept;
}

} // namespace

SpecialBingoGuidePanel* SpecialBingoGuidePanel::TryOpenGuide(engine::Callback<> mackGameOver) {
    if (!GuideManager::instance().CheckCanGuide(GamePalyType::SpecialBingo, -1)) {
        return nullptr;
    }
    // A live panel only gets the new end action. Its parts are not looked up again, and its shown
    // hints and flags stay as they are.
    if (SpecialBingoGuidePanel* live = instance.Get()) {
        live->mackGameOver = std::move(mackGameOver);
        return live;
    }
    engine::Ref<engine::Object> screen;
    // The closure writes to a local by reference, and `screen` is tested right after the call, so
    // the panel counts as opened only if the closure has run by then.
    UIManager::instance().OpenUI(UIType::SpecialBingoGuidePanel,
                                 UIManager::OpenCallback::Closure(nullptr, [&screen](engine::Object* opened) {
                                     screen = engine::Ref<engine::Object>(opened);
                                 }));
    if (!screen) {
        spdlog::warn("The speed bingo guide panel {} is missing; the round plays without its hints",
                     UIType::SpecialBingoGuidePanel.prefabName);
        return nullptr;
    }
    auto* panel = screen->GetComponent<SpecialBingoGuidePanel>();
    if (panel == nullptr) {
        spdlog::warn("{} has no SpecialBingoGuidePanel; the round plays without its hints", screen->Name());
        ClosePanel();
        return nullptr;
    }
    panel->mackGameOver = std::move(mackGameOver);
    // StartShow registers the instance before it checks the parts, so a failure has to clear it
    // here; otherwise the next TryOpenGuide could take the rejected panel for a live one.
    if (!panel->StartShow()) {
        instance.Reset();
        ClosePanel();
        return nullptr;
    }
    return panel;
}

bool SpecialBingoGuidePanel::StartShow() {
    if (!instance) {
        instance = engine::Ref<SpecialBingoGuidePanel>(this);
    }
    return FindObj();
}

bool SpecialBingoGuidePanel::FindObj() {
    _Content = GuideParts::Child(Owner(), "Content");
    _WoManHint = GuideParts::Child(Owner(), "Content/WoManHint");
    _NextBallShow = GuideParts::Child(Owner(), "Content/NextBallShow");
    guideEnd = GuideParts::Child(Owner(), "Content/GuideEnd");
    hintPosHelper = engine::Ref<HintPosHelper>(
        engine::RequireComponent<HintPosHelper>(Owner(), "Content/Hint_Pos", "HintPosHelper"));
    // _WoManHint is left out of this test on purpose of use: the code that shows it copes with its
    // absence, while the other parts are used directly below or carry the hints.
    if (!_Content || !_NextBallShow || !guideEnd || !hintPosHelper) {
        spdlog::warn("{} lacks a part it leads with; it does not open", Owner().Name());
        return false;
    }
    const std::vector<engine::Object*> cells = BingoGuideCells::Cells();
    BingoTime::BingoGameUiCtrl* leading = BingoTime::BingoGameUiCtrl::instance.Get();
    const engine::Object* nextBall = leading != nullptr ? leading->NetBallBtn() : nullptr;
    // Checked before anything is placed, since cells.front() needs at least one cell and the
    // button's frame needs its target.
    if (cells.empty() || nextBall == nullptr) {
        spdlog::warn("The speed bingo guide finds no first card or next-ball button; it does not open");
        return false;
    }
    // Update watches this handle and closes the panel once the round behind it is gone.
    round = engine::Ref<engine::Component>(leading);
    guideEnd->SetActive(false);
    HintPosHelper& hints = *hintPosHelper;
    hints.Init(BingoGuideCells::Positions());
    if (engine::Object* markers = hints.posList.Get()) {
        BingoGuideCells::PlaceMarkers(*markers);
    }
    // The frame takes a cell's size once; the positioner moves it from cell to cell.
    if (engine::Object* frame = hints.hightMaskImage.Get()) {
        GuideParts::CoverTarget(*frame, *cells.front());
    }
    if (engine::Object* frame = engine::RequireChild(*_NextBallShow, "Content/Hight")) {
        GuideParts::CoverTarget(*frame, *nextBall);
    }
    // Whatever the template had switched on is hidden, so nothing shows before the first
    // OpenGuide.
    CloseAll();
    return true;
}

void SpecialBingoGuidePanel::OpenGuide(int guideId) {
    // One hint at a time: whatever the last call showed goes first.
    CloseAll();
    // Guide 3 has no cell to point at, so it lights the button and returns. Guide 1 gets a cell
    // hint and the greeting figure, guide 2 a cell hint alone.
    if (guideId == nextBallGuideId) {
        ShowNextBall(true);
        return;
    }
    if (HintPosHelper* hints = hintPosHelper.Get()) {
        hints->ShowPosHint(guideId);
    }
    if (guideId == 1) {
        ShowWonMan(true, {});
    }
}

void SpecialBingoGuidePanel::CloseAll() {
    SetWonManStates(false);
    ShowNextBall(false);
    if (HintPosHelper* hints = hintPosHelper.Get()) {
        hints->HidenHightHint();
    }
}

void SpecialBingoGuidePanel::SetWonManStates(bool setStates) {
    engine::SetActive(_WoManHint, setStates);
}

void SpecialBingoGuidePanel::ShowNextBall(bool setStates) {
    if (engine::Object* highlight = _NextBallShow.Get()) {
        if (auto* overlay = highlight->GetComponent<HightLinghtMask>()) {
            overlay->SetRaycast(false);
        }
        highlight->SetActive(setStates);
    }
}

// `back` is invoked before this method returns, whether the figure is shown or hidden; it does not
// wait for the typing, which starts 0.5 s later.
void SpecialBingoGuidePanel::ShowWonMan(bool setStates, const engine::Callback<>& back) {
    if (setStates && _WoManHint) {
        engine::Object* box = engine::RequireChild(*_WoManHint, "ShowText");
        engine::Ref<engine::Object> text(box != nullptr ? engine::RequireChild(*box, "TexBox/Text")
                                                        : nullptr);
        // The timer's closure takes its own copy of the text, so it does not depend on this local
        // or on later changes to womanText.
        const std::string kept = KeepText(text.Get(), womanText);
        GuideParts::PlayForwards(box);
        SchudleManger::instance().Schudle(
            engine::Callback<>::Closure(this,
                                        [text, kept] { GuideTyping::TypeNow(text.Get(), kept, typing, {}); }),
            typing.delay);
    }
    SetWonManStates(setStates);
    back.Invoke();
}

void SpecialBingoGuidePanel::OpenGuideEndUI() {
    // Stored before the checks below, so the line is over even when the box has gone or was shown
    // earlier, and also if the player leaves before pressing the button.
    GuideManager::instance().SetGuideLineOver(GamePalyType::SpecialBingo);
    engine::Object* box = guideEnd.Get();
    if (box == nullptr || endShown) {
        return;
    }
    // A second bingo must not bind the button again or restart the typing.
    endShown = true;
    const engine::Ref<engine::Button> ok =
        GuideParts::Bind(*box, "Ok", engine::Callback<>::Bind(this, &SpecialBingoGuidePanel::OnClickButton));
    if (engine::Button* button = ok.Get()) {
        button->Owner().SetActive(false);
    }
    if (GuideParts::HasClip(box)) {
        GuideParts::PlayBackwards(box);
    }
    // Shared by both paths below: after the typing when there is a text, at once when there is
    // none. The button is looked up again when this runs, since it may have gone during the wait.
    const auto showOk = engine::Callback<>::Closure(this, [ok] {
        if (engine::Button* button = ok.Get()) {
            button->Owner().SetActive(true);
        }
    });
    if (engine::Object* textObject = engine::RequireChild(*box, "TexBox/Text")) {
        const engine::Ref<engine::Object> text(textObject);
        const std::string kept = KeepText(textObject, endText);
        SchudleManger::instance().Schudle(
            engine::Callback<>::Closure(this,
                                        [this, text, kept, showOk] {
                                            // Two waits frame the typing: 0.5 s before it starts
                                            // and 0.3 s between its callback and the button.
                                            GuideTyping::TypeNow(text.Get(), kept, typing,
                                                                 engine::Callback<>::Closure(this, [showOk] {
                                                                     SchudleManger::instance().Schudle(
                                                                         showOk, okDelay);
                                                                 }));
                                        }),
            typing.delay);
    } else {
        // Without a text no typing callback will come, and the box could not be answered if its
        // button stayed hidden.
        showOk.Invoke();
    }
    box->SetActive(true);
}

void SpecialBingoGuidePanel::OnClickButton() {
    // Guards against a second press and against a press after Update has begun closing the panel,
    // so the end action runs at most once.
    if (answered) {
        return;
    }
    answered = true;
    SoundManager::instance().PlayBingoSound(SoundType::click);
    ClosePanel();
    mackGameOver.Invoke();
}

void SpecialBingoGuidePanel::ClosePanel() {
    UIManager::instance().Close(UIType::SpecialBingoGuidePanel, true, false);
}

void SpecialBingoGuidePanel::Update() {
    // An empty handle means the round was left. The end action is not invoked here, because there
    // is no round to hand back to.
    if (round || answered) {
        return;
    }
    answered = true;
    spdlog::info("The speed bingo round the guide led has gone; the guide closes");
    ClosePanel();
}

void SpecialBingoGuidePanel::OnDestroy() {
    // Only the registered panel clears the handle; one that was never registered leaves it alone.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}
