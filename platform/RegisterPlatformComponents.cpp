#include "platform/RegisterPlatformComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "platform/ConsentForm.h"
#include "platform/HouseAdvertPanel.h"
#include "platform/PhotoPicker.h"
#include "platform/StoreConfirmPanel.h"

void RegisterPlatformComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<StoreConfirmPanel>("StoreConfirmPanel");
    registry.Register<ConsentForm>("ConsentForm");
    registry.Register<HouseAdvertPanel>("HouseAdvertPanel");
    registry.Register<PhotoPicker>("PhotoPicker");
}
