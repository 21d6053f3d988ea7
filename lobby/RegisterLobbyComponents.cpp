/*
 * Enters the lobby's component types in the global registry by name and resets the static values
 * that outlive a single lobby page. Registration has to come before a template naming one of these
 * types is built, and the reset belongs at the start of a run, before the first lobby page wakes.
 */
#include "lobby/RegisterLobbyComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "lobby/MoreGameUICtrl.h"
#include "lobby/PlayerLeveUpUICtrl.h"
#include "lobby/QuitUICtrl.h"
#include "lobby/VideoBottomUICtrl.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/VideoTopBarCtr.h"
#include "lobby/WelcomeUICtrl.h"
#include "lobby/catalogue/DaTingPlayerLevelCtrl.h"
#include "lobby/catalogue/LevelMapUICtrl.h"
#include "lobby/catalogue/PageNavCtrl.h"
#include "lobby/catalogue/VideoPokerTypeSelect.h"
#include "lobby/catalogue/VideoPukerDatingUICtrl.h"
#include "lobby/progression/EarnChipPopUpUICtrl.h"
#include "lobby/progression/GapHintUI.h"
#include "lobby/progression/PlayerHeadPicUICtrl.h"
#include "lobby/progression/PlayerInputNameUICtrl.h"
#include "lobby/progression/RateGameUI2Ctrl.h"
#include "lobby/progression/RateGameUICtrl.h"
#include "lobby/progression/ShowRewardCoinUICtrl.h"
#include "lobby/progression/SpecailBouns.h"

// Each string repeats its class name letter for letter. Renaming a class therefore leaves lookups
// working only while the string stays as the templates spell it, and a new component needs its own
// row here.
void RegisterLobbyComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<WelcomeUICtrl>("WelcomeUICtrl");
    registry.Register<VideoPokerDating>("VideoPokerDating");
    registry.Register<PlayerLeveUpUICtrl>("PlayerLeveUpUICtrl");
    registry.Register<VideoTopBarCtr>("VideoTopBarCtr");
    registry.Register<VideoBottomUICtrl>("VideoBottomUICtrl");
    registry.Register<QuitUICtrl>("QuitUICtrl");
    registry.Register<MoreGameUICtrl>("MoreGameUICtrl");
    registry.Register<LevelMapUICtrl>("LevelMapUICtrl");
    registry.Register<PageNavCtrl>("PageNavCtrl");
    registry.Register<VideoPokerTypeSelect>("VideoPokerTypeSelect");
    registry.Register<DaTingPlayerLevelCtrl>("DaTingPlayerLevelCtrl");
    registry.Register<VideoPukerDatingUICtrl>("VideoPukerDatingUICtrl");
    registry.Register<PlayerHeadPicUICtrl>("PlayerHeadPicUICtrl");
    registry.Register<PlayerInputNameUICtrl>("PlayerInputNameUICtrl");
    registry.Register<GapHintUI>("GapHintUI");
    registry.Register<SpecailBouns>("SpecailBouns");
    registry.Register<EarnChipPopUpUICtrl>("EarnChipPopUpUICtrl");
    registry.Register<ShowRewardCoinUICtrl>("ShowRewardCoinUICtrl");
    registry.Register<RateGameUI2Ctrl>("RateGameUI2Ctrl");
    registry.Register<RateGameUICtrl>("RateGameUICtrl");
}

// These are static members, so a new page or scene does not reset them. With isShowLoadUI true the
// first page waits for LoadingFinish before its start actions, and with the quit flag false the
// first back key opens a dialog instead of closing one.
void StartLobbyRun() {
    VideoPokerDating::isShowLoadUI = true;
    QuitUICtrl::QuitUICtrl_Opened = false;
    DaTingPlayerLevelCtrl::_lastPage = -1;
}
