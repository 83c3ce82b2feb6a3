#pragma once

#include "engine/canvas/ICanvasRaycastFilter.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Fades and locks a whole subtree of an interface: `Alpha` multiplies every graphic below (with the groups above,
/// unless `IgnoreParentGroups`), `Interactable` off disables the selectables below, and `BlocksRaycasts` off lets
/// pointers pass through the graphics below as if they were not there.
class CanvasGroup final : public Component, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// 0 to 1; values outside are clamped.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const override;

    /// The alpha that applies to `object`'s graphics: the product of the enabled groups from it upwards, stopping
    /// after one that ignores its parents.
    static float AlphaAt(const SceneObject& object);
    /// Whether the enabled groups from `object` upwards allow interaction (the same stopping rule).
    static bool InteractableAt(const SceneObject& object);

protected:
    void HandleEnabled() override { Touch(); }
    void HandleDisabled() override { Touch(); }

private:
    void Touch();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
