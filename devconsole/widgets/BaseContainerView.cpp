/*
 * Records added widgets in order and reparents their rectangles, then asks for a new layout of the
 * rectangle that received them. That order is the one in which `ConsoleWidgetWalk` later visits
 * them going forward.
 */
#include "devconsole/widgets/BaseContainerView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void BaseContainerView::Describe(engine::TypeBuilder<BaseContainerView>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_content", &BaseContainerView::_content);
    type.Field("_canvasGroup", &BaseContainerView::_canvasGroup);
}

void BaseContainerView::AddWidget(IConsoleWidget& widget) {
    _widgets.push_back(&widget);
    engine::RectTransform& rect = widget.GetRectTransform();
    // Without a linked content rectangle, the container's own rectangle becomes the parent.
    engine::RectTransform& content = _content ? *_content : GetRectTransform();
    rect.GetSceneObject().SetParent(&content.GetSceneObject(), false);
    rect.GetTransform().SetLocalScale(engine::Vector3::One());
    rect.Apply();
    engine::LayoutRebuilder::MarkLayoutForRebuild(content);
}

bool BaseContainerView::Interactable() const {
    // A container without a canvas group always counts as interactable, and `SetInteractable` has
    // no effect on it.
    return _canvasGroup == nullptr || _canvasGroup->Interactable();
}

void BaseContainerView::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

} // namespace vantor::devconsole
