/*
 * Runs the opening question of the bingo line. StartChildHint hides both answers and schedules the
 * typing, whose completion shows them. Either answer must first pass TakeAnswer; "Yes" then allows
 * the step, and "No" declines it and closes the panel.
 */
#include "tutorials/bingo/BingoGuide_1.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/bingo/BingoGuidePanel.h"

void BingoGuide_1::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    _yes = GuideParts::Bind(Owner(), "Yes", engine::Callback<>::Bind(this, &BingoGuide_1::OnClickYse));
    _no = GuideParts::Bind(Owner(), "No", engine::Callback<>::Bind(this, &BingoGuide_1::OnClickNo));
    ShowAnswers(false);
    _tipText = GuideParts::Child(Owner(), "TexBox/Text");
    // The returned text is dropped on purpose, because the greeting in tempString is typed in its
    // place.
    GuideTyping::Take(_tipText.Get());
    GuideParts::PlayForwards(&Owner());
    Schedule(
        [this] {
            // tempString is read only when the delay has passed, so the greeting has to be set by
            // then.
            GuideTyping::TypeNow(_tipText.Get(), tempString, typing,
                                 WhileShowing([this] { ShowAnswers(true); }));
        },
        typing.delay);
    EnterStep();
    Owner().SetActive(true);
}

void BingoGuide_1::ShowAnswers(bool shown) {
    for (const engine::Ref<engine::Button>& button : {_yes, _no}) {
        if (engine::Button* live = button.Get()) {
            live->Owner().SetActive(shown);
        }
    }
}

void BingoGuide_1::OnClickYse() {
    // A press that TakeAnswer refuses ends here, with no sound and no report.
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    AllowStep();
    Owner().SetActive(false);
}

void BingoGuide_1::OnClickNo() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    DeclineStep();
    Owner().SetActive(false);
    if (BingoGuidePanel* panel = BingoGuidePanel::instance()) {
        panel->ClosePanel();
    }
}
