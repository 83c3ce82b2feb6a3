/*
 * Holds the settings that fade or lock a subtree, and works out what applies at an object by
 * climbing through its parents. Nothing is cached, so the next query sees a changed or disabled
 * group. Changes of alpha, interactability or parent handling, and switching the group on or off,
 * also notify the selectables below through Touch.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Property("_alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("_interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Property("_blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.Property("_ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 notifies nobody.
    alpha = Clamp01(alpha);
    if (_alpha != alpha) {
        _alpha = alpha;
        Touch();
    }
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable != value) {
        _interactable = value;
        Touch();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups != value) {
        _ignoreParentGroups = value;
        Touch();
    }
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const ICanvasCamera*) const {
    return _blocksRaycasts;
}

void CanvasGroup::Touch() {
    // Selectables below cache nothing of the group; their look follows at their next state update.
    std::vector<Selectable*> selectables;
    GetSceneObject().GetComponentsInChildren(selectables);
    for (Selectable* selectable : selectables) {
        selectable->HandleCanvasGroupChanged();
    }
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsActiveAndEnabled()) {
            // Multiplies before stopping, so the ignoring group itself still counts: 0.8 under an
            // ignoring 0.5 gives 0.4, whatever lies above.
            alpha *= group->_alpha;
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsActiveAndEnabled()) {
            // Checked before the stop, so a locked group locks its subtree even when it ignores
            // its parents.
            if (!group->_interactable) {
                return false;
            }
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

} // namespace engine
