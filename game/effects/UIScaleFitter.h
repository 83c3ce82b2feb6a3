#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Scales its rectangle uniformly so that its width matches a target's: its parent rectangle unless another is set.
class UIScaleFitter final : public engine::Component {
public:
    /// Stored as "_targetArea".
    static void Describe(engine::TypeBuilder<UIScaleFitter>& type);

    /// Fits at once: scale = target width / own width (1 when its own width is 0 or less); nothing without a target.
    void UpdateLayout();

protected:
    void HandleEnabled() override;
    void HandleLateUpdate() override;

private:
    engine::RectTransform* Target() const;

    engine::Ref<engine::RectTransform> _targetArea;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _lastSelfWidth = -1.0f;
    float _lastTargetWidth = -1.0f;
};

} // namespace stowly
