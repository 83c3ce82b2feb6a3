/*
 * Fits the width on enable, then compares both widths in each late update and fits again only when
 * one has changed. `UpdateLayout` records the widths it used, which is what that comparison relies
 * on.
 */
#include "game/effects/UIScaleFitter.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly {

void UIScaleFitter::Describe(engine::TypeBuilder<UIScaleFitter>& type) {
    type.Field("_targetArea", &UIScaleFitter::_targetArea);
}

engine::RectTransform* UIScaleFitter::Target() const {
    if (engine::RectTransform* target = _targetArea.Get()) {
        return target;
    }
    // The parent is looked up on each call rather than stored, so moving the object under another
    // parent is picked up by the next late update.
    const engine::RectTransform* own = _rectTransform.Get();
    return own != nullptr ? own->ParentRectTransform() : nullptr;
}

void UIScaleFitter::UpdateLayout() {
    engine::RectTransform* own = _rectTransform.Get();
    engine::RectTransform* target = Target();
    if (own == nullptr || target == nullptr) {
        return;
    }
    const float selfWidth = own->GetRect().width;
    const float targetWidth = target->GetRect().width;
    // A target 300 wide and an own width of 200 give a scale of 1.5. The guard avoids dividing by
    // zero before the rectangle has a width.
    const float scale = selfWidth > 0.0f ? targetWidth / selfWidth : 1.0f;
    own->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
    _lastSelfWidth = selfWidth;
    _lastTargetWidth = targetWidth;
}

void UIScaleFitter::HandleEnabled() {
    // `UpdateLayout` does nothing until this reference is set, so the lookup has to come first.
    _rectTransform = GetComponent<engine::RectTransform>();
    UpdateLayout();
}

void UIScaleFitter::HandleLateUpdate() {
    const engine::RectTransform* own = _rectTransform.Get();
    const engine::RectTransform* target = Target();
    if (own == nullptr || target == nullptr) {
        return;
    }
    if (own->GetRect().width != _lastSelfWidth || target->GetRect().width != _lastTargetWidth) {
        UpdateLayout();
    }
}

} // namespace stowly
