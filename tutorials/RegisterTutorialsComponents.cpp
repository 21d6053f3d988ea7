/*
 * Makes the tutorial components known to the engine's global registry under fixed string names,
 * and resets the tutorial state that is held in statics. The two functions are independent: one
 * fills the registry, the other clears what an earlier run in the same process may have left
 * behind.
 */
#include "tutorials/RegisterTutorialsComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/HintPosHelper.h"
#include "tutorials/PrintTouristGuideText.h"
#include "tutorials/TouristGuideManager.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/bingo/BingoGuide_1.h"
#include "tutorials/bingo/BingoGuide_2.h"
#include "tutorials/bingo/BingoGuide_3.h"
#include "tutorials/bingo/BingoGuide_8.h"
#include "tutorials/bingo/SpecialBingoGuidePanel.h"
#include "tutorials/tourist/CoomTouristGuidUICtrl.h"
#include "tutorials/tourist/StartTipTouristyUICtrl.h"
#include "tutorials/tourist/VideoPukerGameMainToruiGuide.h"
#include "tutorials/tourist/VideoPukerTouriGuideStartTip.h"
#include "tutorials/tourist/VidoGameTouristGuideUICtrl.h"
#include "tutorials/tourist/YaZhuTouristGuideUICtrl.h"
#include "tutorials/videopoker/VPGuide_1.h"
#include "tutorials/videopoker/VPGuide_2.h"
#include "tutorials/videopoker/VPGuide_3.h"
#include "tutorials/videopoker/VPGuide_4.h"
#include "tutorials/videopoker/VPGuide_5.h"
#include "tutorials/videopoker/VideoPokerGuidePanel.h"

void RegisterTutorialsComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // Each string repeats its class name letter for letter, odd spellings included. Templates
    // refer to components by these names, so correcting the spelling of a string here without
    // changing the templates would break the match.
    registry.Register<HightLinghtMask>("HightLinghtMask");
    registry.Register<HintPosHelper>("HintPosHelper");
    registry.Register<PrintTouristGuideText>("PrintTouristGuideText");
    registry.Register<VideoPokerGuidePanel>("VideoPokerGuidePanel");
    registry.Register<VPGuide_1>("VPGuide_1");
    registry.Register<VPGuide_2>("VPGuide_2");
    registry.Register<VPGuide_3>("VPGuide_3");
    registry.Register<VPGuide_4>("VPGuide_4");
    registry.Register<VPGuide_5>("VPGuide_5");
    registry.Register<BingoGuidePanel>("BingoGuidePanel");
    registry.Register<BingoGuide_1>("BingoGuide_1");
    registry.Register<BingoGuide_2>("BingoGuide_2");
    registry.Register<BingoGuide_3>("BingoGuide_3");
    registry.Register<BingoGuide_8>("BingoGuide_8");
    registry.Register<SpecialBingoGuidePanel>("SpecialBingoGuidePanel");
    registry.Register<StartTipTouristyUICtrl>("StartTipTouristyUICtrl");
    registry.Register<VideoPukerTouriGuideStartTip>("VideoPukerTouriGuideStartTip");
    registry.Register<CoomTouristGuidUICtrl>("CoomTouristGuidUICtrl");
    registry.Register<YaZhuTouristGuideUICtrl>("YaZhuTouristGuideUICtrl");
    registry.Register<VidoGameTouristGuideUICtrl>("VidoGameTouristGuideUICtrl");
    registry.Register<VideoPukerGameMainToruiGuide>("VideoPukerGameMainToruiGuide");
}

// Both resets concern static members, which outlive the screens and components that use them and
// so would carry over into the next run.
void StartTutorialsRun() {
    VPGuide_5::lockSelf = false;
    // Nothing is lost by dropping the table, because SetTouristGuideState writes every change to
    // the store at once; the next read of a state loads it again.
    TouristGuideManager::ForgetTable();
}
