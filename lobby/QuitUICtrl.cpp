/*
 * Opens and closes the quit dialog around one static flag that outlives the single dialog. Start
 * wires the three buttons and raises the flag; closing through OpenUI, answering No or destroying
 * the dialog lowers it. OpenUI reads the flag to choose between opening and closing.
 */
#include "lobby/QuitUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/AnimationExtent.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppLinks.h"
#include "app/util/SchudleManger.h"
#include "engine/clip/Animation.h"
#include "lobby/LobbyParts.h"
#include "monetisation/SDKManager.h"

namespace {

// Null when "Content" is not found or carries no Animation; both callers pass the result straight
// on.
engine::Animation* ContentAnimation(const engine::Object& dialog) {
    engine::Object* content = engine::RequireChild(dialog, "Content");
    return content != nullptr ? content->GetComponent<engine::Animation>() : nullptr;
}

} // namespace

void QuitUICtrl::OpenUI() {
    // The flag is not raised here but in Start, so it stays down if no dialog comes up.
    if (!QuitUICtrl_Opened) {
        UIManager::instance().OpenUI(UIType::QuitUI);
        return;
    }
    UIManager::instance().Close(UIType::QuitUI, true, false);
    QuitUICtrl_Opened = false;
}

void QuitUICtrl::Start() {
    LobbyParts::Bind(Owner(), "Content/ForMark",
                     engine::Callback<>::Bind(this, &QuitUICtrl::OnClickJumpMark));
    LobbyParts::Bind(Owner(), "Content/TexBox/No", engine::Callback<>::Bind(this, &QuitUICtrl::OnClickNo));
    LobbyParts::Bind(Owner(), "Content/TexBox/Yes", engine::Callback<>::Bind(this, &QuitUICtrl::OnClickYes));
    AnimationExtent::ReserverPlay(ContentAnimation(Owner()));
    QuitUICtrl_Opened = true;
}

void QuitUICtrl::OnDestroy() {
    // However the dialog went, the next back key must open one again.
    QuitUICtrl_Opened = false;
}

void QuitUICtrl::OnClickYes() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    SDKManager::instance().QuitGame();
}

void QuitUICtrl::OnClickNo() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    AnimationExtent::OrderPlay(ContentAnimation(Owner()));
    // Lowered at once rather than with the delayed close, so during those 0.5 s OpenUI already
    // takes its opening branch.
    QuitUICtrl_Opened = false;
    // Bound to this dialog: a dialog already gone by then closes nothing, least of all a new one.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &QuitUICtrl::CloseSelf), closeDelay);
}

void QuitUICtrl::OnClickJumpMark() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    AppLinks::OpenURL(*PlayerGlobalData::appQuitReconmentAppUrl);
}

// Runs closeDelay seconds after No, which leaves the content animation time to play before the
// screen goes.
void QuitUICtrl::CloseSelf() {
    UIManager::instance().Close(UIType::QuitUI, true, false);
}
