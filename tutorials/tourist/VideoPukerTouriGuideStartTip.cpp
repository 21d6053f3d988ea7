/*
 * Types an offer into the tip and shows the two answer buttons only when the typing is done. Start
 * binds the buttons, hides them, takes the text and starts the host link. After the delay, TypeNow
 * writes the text back and its callback reveals the buttons. Either button passes through
 * TakeAnswer before its yes or no goes to AnswerStartTip.
 */
#include "tutorials/tourist/VideoPukerTouriGuideStartTip.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"

void VideoPukerTouriGuideStartTip::Start() {
    _yes = GuideParts::Bind(Owner(), "TexBox/Yes",
                            engine::Callback<>::Bind(this, &VideoPukerTouriGuideStartTip::OnClickYes));
    _no = GuideParts::Bind(Owner(), "TexBox/No",
                           engine::Callback<>::Bind(this, &VideoPukerTouriGuideStartTip::OnClickNo));
    ShowAnswers(false);
    _tipText = GuideParts::Child(Owner(), "TexBox/Text");
    tempString = GuideTyping::Take(_tipText.Get());
    StartHost(4);
    GuideParts::PlayBackwards(&Owner());
    Schedule(
        [this] {
            GuideTyping::TypeNow(_tipText.Get(), tempString, typing,
                                 engine::Callback<>::Closure(this, [this] { ShowAnswers(true); }));
        },
        typing.delay);
}

void VideoPukerTouriGuideStartTip::ShowAnswers(bool shown) {
    // A button that was not found is an empty reference and is passed over, so the other one still
    // works.
    for (const engine::Ref<engine::Button>& button : {_yes, _no}) {
        if (engine::Button* live = button.Get()) {
            live->Owner().SetActive(shown);
        }
    }
}

void VideoPukerTouriGuideStartTip::OnClickYes() {
    if (TakeAnswer()) {
        AnswerStartTip(true);
    }
}

void VideoPukerTouriGuideStartTip::OnClickNo() {
    if (TakeAnswer()) {
        AnswerStartTip(false);
    }
}
