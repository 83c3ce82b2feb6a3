#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace vantor::devconsole {

/// Sizes a scroll view's content to its preferred size on both axes, but never smaller than the viewport, so that
/// a short page still fills its view and can be dragged anywhere on it. It pins each axis to its lower anchor.
/// Main thread only.
class ScrollContentSizeFitter final : public engine::Component, public engine::ILayoutSelfController {
public:
    static void Describe(engine::TypeBuilder<ScrollContentSizeFitter>& type);

    /// The rectangle the content must at least fill; none leaves the content at its preferred size.
    void SetViewport(engine::RectTransform* viewport);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void HandleEnabled() override;

private:
    void Fit(int axis);
    engine::RectTransform* OwnRect();

    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::RectTransform> _rectTransform; // taken on first use
};

} // namespace vantor::devconsole
