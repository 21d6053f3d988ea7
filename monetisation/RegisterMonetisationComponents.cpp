#include "monetisation/RegisterMonetisationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "monetisation/AdsSuperManager.h"

void RegisterMonetisationComponents() {
    engine::ComponentRegistry::Global().Register<AdsSuperManager>("AdsSuperManager");
}
