/*
 * Gives widgets their rectangle and uses the active flag of that rectangle's object as their
 * visibility. A separate check walks up the scene to learn whether canvas groups allow
 * interaction.
 */
#include "devconsole/widgets/BaseWidgetView.h"

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void BaseWidgetView::Describe(engine::TypeBuilder<BaseWidgetView>& type) {
    type.Field("_rectTransform", &BaseWidgetView::_rectTransform);
}

engine::RectTransform& BaseWidgetView::GetRectTransform() const {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        return *rect;
    }
    // With no rectangle linked, the widget's own object must carry a `RectTransform`, as the
    // result is dereferenced directly.
    return *GetComponent<engine::RectTransform>();
}

bool BaseWidgetView::Visible() const {
    return GetRectTransform().GetSceneObject().ActiveSelf();
}

void BaseWidgetView::SetVisible(bool visible) {
    GetRectTransform().GetSceneObject().SetActive(visible);
}

bool BaseWidgetView::GetParentsAllowInteractions(const engine::SceneObject& object) {
    std::vector<engine::CanvasGroup*> groups;
    for (const engine::SceneObject* level = &object; level != nullptr; level = level->Parent()) {
        groups.clear();
        level->GetComponents<engine::CanvasGroup>(groups);
        bool stop = false;
        for (const engine::CanvasGroup* group : groups) {
            if (!group->Interactable()) {
                return false;
            }
            // A group that ignores its parents ends the climb only after its whole level is
            // checked: if it is interactable, a blocked group two levels up no longer matters, but
            // one on the same object still refuses.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

} // namespace vantor::devconsole
