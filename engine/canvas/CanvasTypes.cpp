/*
 * Registers the canvas component types with the type registry, each under a name given as a
 * string. The headers are included because the template calls name the concrete classes.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/PhysicsRaycaster.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/core/types/Types.h"

namespace engine {

// A new canvas component needs its header above and a line here to be registered with the rest.
// The string is separate from the C++ identifier: renaming a class doesn't change the name it is
// registered under, and a mistyped string still compiles. Graphic and Selectable, which other
// canvas code uses as general types, have no entry of their own; concrete components such as Image
// and Button do.
void RegisterCanvasTypes() {
    Types::Register<RectTransform>("RectTransform");
    Types::Register<Canvas>("Canvas");
    Types::Register<CanvasScaler>("CanvasScaler");
    Types::Register<CanvasGroup>("CanvasGroup");
    Types::Register<Image>("Image");
    Types::Register<RawImage>("RawImage");
    Types::Register<Text>("Text");
    Types::Register<Mask>("Mask");
    Types::Register<RectMask2D>("RectMask2D");
    Types::Register<LayoutElement>("LayoutElement");
    Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Types::Register<GridLayoutGroup>("GridLayoutGroup");
    Types::Register<ContentSizeFitter>("ContentSizeFitter");
    Types::Register<AspectRatioFitter>("AspectRatioFitter");
    Types::Register<EventSystem>("EventSystem");
    Types::Register<PhysicsRaycaster>("PhysicsRaycaster");
    Types::Register<Button>("Button");
    Types::Register<Toggle>("Toggle");
    Types::Register<ToggleGroup>("ToggleGroup");
    Types::Register<ScrollRect>("ScrollRect");
    Types::Register<Dropdown>("Dropdown");
    Types::Register<InputField>("InputField");
    Types::Register<Slider>("Slider");
}

} // namespace engine
