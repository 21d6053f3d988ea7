/*
 * Fills the global component registry with the types that make up the video poker table, each
 * under a string spelled exactly like its class. The calls do not depend on one another, so their
 * order carries no meaning, and the registry is the only thing they change. It has to run before a
 * template that uses one of these names is built.
 */
#include "poker/table/RegisterPokerTableComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "poker/table/GamePanel.h"
#include "poker/table/MultiButtomUI.h"
#include "poker/table/MultiHandCountSelect.h"
#include "poker/table/MultiHeadRewardShow.h"
#include "poker/table/MultiPokerListController.h"
#include "poker/table/MultiRulesInfoUI.h"
#include "poker/table/MultiSelectDownBet.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/PokerListShowCtrl.h"
#include "poker/table/RewardTipItem.h"
#include "poker/table/RuleItem.h"
#include "poker/table/UIPoker.h"
#include "poker/table/VideoPokerWinTipUICtrl.h"
#include "poker/table/VideoPukerSetUICtrl.h"
#include "poker/table/superseded/PokerBottomUI.h"
#include "poker/table/superseded/PokerRewardDisplyUI.h"
#include "poker/table/superseded/SupersededTableLauncher.h"

void RegisterPokerTableComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The string is the lookup key and the template argument is the type it stands for. The
    // compiler does not compare the two, so renaming a class leaves its key as it was, and odd
    // spellings such as MultiButtomUI must stay the same wherever the key is used.
    registry.Register<GamePanel>("GamePanel");
    registry.Register<MultiPokerListController>("MultiPokerListController");
    registry.Register<PokerListCtrl>("PokerListCtrl");
    registry.Register<PokerListShowCtrl>("PokerListShowCtrl");
    registry.Register<UIPoker>("UIPoker");
    registry.Register<MultiButtomUI>("MultiButtomUI");
    registry.Register<MultiSelectDownBet>("MultiSelectDownBet");
    registry.Register<MultiHandCountSelect>("MultiHandCountSelect");
    registry.Register<MultiHeadRewardShow>("MultiHeadRewardShow");
    registry.Register<RewardTipItem>("RewardTipItem");
    registry.Register<MultiRulesInfoUI>("MultiRulesInfoUI");
    registry.Register<RuleItem>("RuleItem");
    registry.Register<VideoPukerSetUICtrl>("VideoPukerSetUICtrl");
    registry.Register<VideoPokerWinTipUICtrl>("VideoPokerWinTipUICtrl");
    // The earlier bar and paytable display, which a developer scene lays over the live table.
    registry.Register<PokerBottomUI>("PokerBottomUI");
    registry.Register<PokerRewardDisplyUI>("PokerRewardDisplyUI");
    registry.Register<SupersededTableLauncher>("SupersededTableLauncher");
}
