/*
 * Shows a closing message and, on its button, closes the whole guide panel. StartChildHint hides
 * the button, takes the text and sets up a chain of timers: a delay, the typing, another delay,
 * then the button. OnClickButton accepts one answer per showing, releases the step, hides the
 * message and closes the panel.
 */
#include "tutorials/bingo/BingoGuide_8.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/bingo/BingoGuidePanel.h"

void BingoGuide_8::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    // "Ok" and the text may be absent: the message then shows as the template has it.
    if (Owner().Find("Ok") != nullptr) {
        _ok = GuideParts::Bind(Owner(), "Ok", engine::Callback<>::Bind(this, &BingoGuide_8::OnClickButton));
    }
    if (engine::Button* ok = _ok.Get()) {
        ok->Owner().SetActive(false);
    }
    EnterStep();
    if (GuideParts::HasClip(&Owner())) {
        GuideParts::PlayBackwards(&Owner());
    }
    _tipText = engine::Ref<engine::Object>(Owner().Find("TexBox/Text"));
    if (_tipText) {
        // A repeated start keeps the text taken first, since the label may by then hold something
        // else.
        if (std::string taken = GuideTyping::Take(_tipText.Get()); tempString.empty()) {
            tempString = std::move(taken);
        }
        Schedule(
            [this] {
                // The waits add up: 0.5 s before TypeNow, then 0.5 s more from its callback until
                // the button shows.
                GuideTyping::TypeNow(_tipText.Get(), tempString, typing, WhileShowing([this] {
                                         Schedule(
                                             [this] {
                                                 if (engine::Button* ok = _ok.Get()) {
                                                     ok->Owner().SetActive(true);
                                                 }
                                             },
                                             okDelay);
                                     }));
            },
            typing.delay);
    }
    Owner().SetActive(true);
}

void BingoGuide_8::OnClickButton() {
    if (!TakeAnswer()) {
        return;
    }
    SoundManager::instance().PlayBingoSound(SoundType::click);
    AllowStep();
    Owner().SetActive(false);
    // The panel may already have gone, and then there is nothing left to close.
    if (BingoGuidePanel* panel = BingoGuidePanel::instance()) {
        panel->ClosePanel();
    }
}
