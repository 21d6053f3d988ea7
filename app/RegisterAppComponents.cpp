#include "app/RegisterAppComponents.h"

#include "app/effects/ChangeChildColor.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/UIAnimation.h"
#include "app/screens/LoadUICtrl.h"
#include "app/screens/MessageBoxCtrl.h"
#include "app/startup/StartMain.h"
#include "app/widgets/AnimButton.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterAppComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AnimButton>("AnimButton");
    registry.Register<ChangeChildColor>("ChangeChildColor");
    registry.Register<ColorAnimation>("ColorAnimation");
    registry.Register<UIAnimation>("UIAnimation");
    registry.Register<StartMain>("StartMain");
    registry.Register<LoadUICtrl>("LoadUICtrl");
    registry.Register<MessageBoxCtrl>("MessageBoxCtrl");
}
