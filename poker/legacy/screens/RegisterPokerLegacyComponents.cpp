/*
 * Enters the component types of the older poker screens in the engine's global registry, each
 * under a string equal to its class name. It has to run before anything looks these names up
 * there.
 */
#include "poker/legacy/screens/RegisterPokerLegacyComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "poker/legacy/devtools/TestMoreResultUI.h"
#include "poker/legacy/devtools/VideoPukerTestUICtrl.h"
#include "poker/legacy/screens/LegacyScreenLauncher.h"
#include "poker/legacy/screens/MulitSpritBottomUiCtrl.h"
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"
#include "poker/legacy/screens/MulitSpriteToolUICtrl.h"
#include "poker/legacy/screens/MutiPokerToolUICtrl.h"
#include "poker/legacy/screens/MutipBottomUICtrl.h"
#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"
#include "poker/legacy/views/MulitPukerRulerUICtrl.h"
#include "poker/legacy/views/PukerCtrl.h"
#include "poker/legacy/views/PukerGameBottomUICtrl.h"
#include "poker/legacy/views/PukerHeadRwardShowUICtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"
#include "poker/legacy/views/VideoPukerWinTipUICtrl.h"

// The strings are plain literals that the compiler does not compare with the types, so renaming a
// class leaves its registered name as it was. Change a string together with whatever data refers
// to it.
void RegisterPokerLegacyComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // Base and derived screens are entered separately, because an entry stands for one concrete
    // type: MutliPukerGameMainUICtrl below derives from this class and still needs its own name.
    registry.Register<VideoPukerGameMainUICtrl>("VideoPukerGameMainUICtrl");
    registry.Register<PukerCtrl>("PukerCtrl");
    registry.Register<PukerListCtrl>("PukerListCtrl");
    registry.Register<PukerHeadRwardShowUICtrl>("PukerHeadRwardShowUICtrl");
    registry.Register<PukerGameBottomUICtrl>("PukerGameBottomUICtrl");
    registry.Register<VideoPukerWinTipUICtrl>("VideoPukerWinTipUICtrl");
    registry.Register<VideoPukerTestUICtrl>("VideoPukerTestUICtrl");
    registry.Register<TestMoreResultUI>("TestMoreResultUI");
    registry.Register<LegacyScreenLauncher>("LegacyScreenLauncher");
    registry.Register<MutliPukerGameMainUICtrl>("MutliPukerGameMainUICtrl");
    registry.Register<MutiPokerToolUICtrl>("MutiPokerToolUICtrl");
    registry.Register<MutipBottomUICtrl>("MutipBottomUICtrl");
    registry.Register<MulitPukerRulerUICtrl>("MulitPukerRulerUICtrl");
    registry.Register<MulitSpritePukerGameMianUICtrl>("MulitSpritePukerGameMianUICtrl");
    registry.Register<MulitSpriteToolUICtrl>("MulitSpriteToolUICtrl");
    registry.Register<MulitSpritBottomUiCtrl>("MulitSpritBottomUiCtrl");
}
