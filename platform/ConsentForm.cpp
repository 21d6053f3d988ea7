/*
 * Turns the two buttons into a true or false answer for the ad network; the form keeps no state,
 * and AnswerConsent is what destroys it.
 */
#include "platform/ConsentForm.h"

#include "platform/HouseAdNetwork.h"
#include "platform/StandInButtons.h"

void ConsentForm::Awake() {
    StandInButtons::Bind(Owner(), "Content/Allow", engine::Callback<>::Bind(this, &ConsentForm::OnAllow));
    StandInButtons::Bind(Owner(), "Content/Refuse", engine::Callback<>::Bind(this, &ConsentForm::OnRefuse));
}

void ConsentForm::OnAllow() {
    HouseAdNetwork::instance().AnswerConsent(true);
}

void ConsentForm::OnRefuse() {
    HouseAdNetwork::instance().AnswerConsent(false);
}
