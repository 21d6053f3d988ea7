/*
 * Asks a yes-or-no question and passes the answer to the base class, which reports it, stores it
 * and closes the tip; both buttons share one TakeAnswer, so only the first press counts.
 */
#include "tutorials/tourist/StartTipTouristyUICtrl.h"

#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"

void StartTipTouristyUICtrl::Start() {
    GuideParts::Bind(Owner(), "TexBox/Yes",
                     engine::Callback<>::Bind(this, &StartTipTouristyUICtrl::OnClickYes));
    GuideParts::Bind(Owner(), "TexBox/No",
                     engine::Callback<>::Bind(this, &StartTipTouristyUICtrl::OnClickNo));
    StartHost(4);
    GuideParts::PlayBackwards(&Owner());
}

void StartTipTouristyUICtrl::OnClickYes() {
    if (TakeAnswer()) {
        GuideParts::PlayClick();
        AnswerStartTip(true);
    }
}

void StartTipTouristyUICtrl::OnClickNo() {
    if (TakeAnswer()) {
        GuideParts::PlayClick();
        AnswerStartTip(false);
    }
}
