/*
 * Fills the global component registry with the UI component types, pairing each C++ class with the
 * string name it is registered under. It only adds entries and creates no components, so it has to
 * run before anything looks these names up in the registry.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The string is the key, separate from the class name: renaming a class leaves its key alone,
// while editing a string breaks whatever still refers to the old one.
void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<RectMask>("RectMask");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<LineRenderer>("LineRenderer");
    // Selectable is registered in its own right as well as serving as the base of Slider.
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<InputField>("InputField");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<ScrollSnap>("ScrollSnap");
    // Camera comes from the render headers, yet is registered here along with the UI types.
    registry.Register<Camera>("Camera");
}

} // namespace engine
