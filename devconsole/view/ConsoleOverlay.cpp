/*
 * Takes in widgets by moving each one's scene object under the overlay's own object and then
 * applying its rectangle; the overlay keeps no list of them.
 */
#include "devconsole/view/ConsoleOverlay.h"

#include "devconsole/IConsoleOverlayWidget.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void ConsoleOverlay::Describe(engine::TypeBuilder<ConsoleOverlay>&) {}

void ConsoleOverlay::AddWidget(IConsoleOverlayWidget& widget) {
    engine::RectTransform& rect = widget.GetRectTransform();
    rect.GetSceneObject().SetParent(&GetSceneObject(), false);
    rect.Apply();
}

} // namespace vantor::devconsole
