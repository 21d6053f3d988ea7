/*
 * Fills the global component registry with the bingo component classes, each under a text key
 * equal to its class name, so that a component can be looked up by name.
 */
#include "bingo/RegisterBingoComponents.h"

#include "bingo/bet/BingYaZhuaCtrl.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/card/BingoTimeGird.h"
#include "bingo/grid/SwinpCard.h"
#include "bingo/pool/BoundPoolCtrl.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "bingo/settings/BingoSetUICtrl.h"
#include "bingo/shop/BingoShopUICtrl.h"
#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "bingo/ui/TopBarCtrl.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "bingo/video/VdioBingoReadingUICtrl.h"
#include "bingo/video/VdioBingoSetUICtrl.h"
#include "bingo/video/VdioBingoToolsUICtrl.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterBingoComponents() {
    // Taken by reference, so the entries land in the shared registry and not in a copy that dies
    // with this function.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The keys leave out the namespace: BingoTime::BingoTimeGird is entered as "BingoTimeGird",
    // just as the global SwinpCard is entered as "SwinpCard". The compiler does not tie key to
    // class, so renaming a class leaves its key unchanged, and a name looked up elsewhere has to
    // match the key's spelling exactly.
    registry.Register<SwinpCard>("SwinpCard");
    registry.Register<BingoTime::BingoTimeGird>("BingoTimeGird");
    registry.Register<BingoTime::BingoTimeGamePanelCtrl>("BingoTimeGamePanelCtrl");
    registry.Register<BingoTime::BingoGameUiCtrl>("BingoGameUiCtrl");
    registry.Register<BingoTime::BingoToolUiCtrl>("BingoToolUiCtrl");
    registry.Register<BingoTime::BingoTimeReadingUICtrl>("BingoTimeReadingUICtrl");
    registry.Register<BingoTime::BingoTimeSumaryCtrl>("BingoTimeSumaryCtrl");
    registry.Register<BingoTime::BingYaZhuaCtrl>("BingYaZhuaCtrl");
    registry.Register<BingoTime::BingoShopUICtrl>("BingoShopUICtrl");
    registry.Register<BingoTime::BingoSetUICtrl>("BingoSetUICtrl");
    registry.Register<BoundPoolCtrl>("BoundPoolCtrl");
    registry.Register<BingoTime::VdioBingoGameUICtrl>("VdioBingoGameUICtrl");
    registry.Register<BingoTime::VdioBingoToolsUICtrl>("VdioBingoToolsUICtrl");
    registry.Register<BingoTime::VdioBingoReadingUICtrl>("VdioBingoReadingUICtrl");
    registry.Register<BingoTime::VdioBingoSetUICtrl>("VdioBingoSetUICtrl");
    // The bingo top bar is the lobby's, but only the bingo screens carry it.
    registry.Register<TopBarCtrl>("TopBarCtrl");
}
