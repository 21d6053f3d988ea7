/*
 * Fills the global component registry with the shell's own types and the widget and motion types,
 * each under a string equal to its class name. RegisterAppComponents is the entry point: it
 * fetches the registry once, registers the shell's types itself and hands the same object to two
 * file-local helpers for the rest. The compiler does not check a string against its type, so
 * renaming a class leaves the registered name as it was.
 */
#include "app/RegisterAppComponents.h"

#include "app/effects/ChangeChildColor.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/UIAnimation.h"
#include "app/motion/CloudCreateCtrl.h"
#include "app/motion/FishFlockCtrl.h"
#include "app/motion/FlockCtrl.h"
#include "app/motion/FlockItem.h"
#include "app/motion/MoveByPath.h"
#include "app/motion/RotationBack.h"
#include "app/screens/BackKeyPopup.h"
#include "app/screens/LoadUICtrl.h"
#include "app/screens/MessageBoxCtrl.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/CameraTest.h"
#include "app/widgets/ChilMove.h"
#include "app/widgets/CricleImage.h"
#include "app/widgets/DragEventListener.h"
#include "app/widgets/DrawChartLine.h"
#include "app/widgets/FixCountScollPro.h"
#include "app/widgets/FixCountScorll.h"
#include "app/widgets/FixPointSroll.h"
#include "app/widgets/UpdatePrefab.h"
#include "app/widgets/WidgetDemoCtrl.h"
#include "app/widgets/WinTipClip.h"
#include "app/widgets/YaZhuPanelCtrl.h"
#include "engine/resources/ComponentRegistry.h"

namespace {

// The strings repeat the class names letter for letter, including spellings such as Scorll and
// Cricle. Changing a string changes the name a screen template has to carry.
void RegisterWidgets(engine::ComponentRegistry& registry) {
    registry.Register<FixCountScorll>("FixCountScorll");
    registry.Register<FixCountScollPro>("FixCountScollPro");
    registry.Register<ChilMove>("ChilMove");
    registry.Register<FixPointSroll>("FixPointSroll");
    registry.Register<CameraTest>("CameraTest");
    registry.Register<CricleImage>("CricleImage");
    registry.Register<DrawChartLine>("DrawChartLine");
    registry.Register<DragEventListener>("DragEventListener");
    registry.Register<UpdatePrefab>("UpdatePrefab");
    registry.Register<WidgetDemoCtrl>("WidgetDemoCtrl");
}

// Takes the registry by reference, so the entries land in the object the caller is filling. A new
// motion component needs its include above and one line here.
void RegisterMotion(engine::ComponentRegistry& registry) {
    registry.Register<CloudCreateCtrl>("CloudCreateCtrl");
    registry.Register<FlockCtrl>("FlockCtrl");
    registry.Register<FishFlockCtrl>("FishFlockCtrl");
    registry.Register<FlockItem>("FlockItem");
    registry.Register<MoveByPath>("MoveByPath");
    registry.Register<RotationBack>("RotationBack");
}

} // namespace

void RegisterAppComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AnimButton>("AnimButton");
    registry.Register<BackKeyPopup>("BackKeyPopup");
    registry.Register<ChangeChildColor>("ChangeChildColor");
    registry.Register<ColorAnimation>("ColorAnimation");
    registry.Register<UIAnimation>("UIAnimation");
    registry.Register<LoadUICtrl>("LoadUICtrl");
    registry.Register<MessageBoxCtrl>("MessageBoxCtrl");
    registry.Register<WinTipClip>("WinTipClip");
    registry.Register<YaZhuPanelCtrl>("YaZhuPanelCtrl");
    // Both helpers sit in the unnamed namespace, so this function is the only way to reach them.
    RegisterWidgets(registry);
    RegisterMotion(registry);
}
