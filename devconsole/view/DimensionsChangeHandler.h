#pragma once

#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace vantor::devconsole {

/// Tells its listeners when its object's rectangle changed size (not when it only moved), so that they need not compare
/// sizes each frame (the log page follows its growing content this way). Main thread only.
class DimensionsChangeHandler final : public engine::Component, public engine::IRectTransformListener {
public:
    static void Describe(engine::TypeBuilder<DimensionsChangeHandler>& type);

    /// Raised right after the rectangle's size changed, during the layout step that changed it.
    engine::Event<> Changed;

    void HandleRectTransformDimensionsChanged() override;

private:
    engine::Vector2 _lastSize{-1.0f, -1.0f};
};

} // namespace vantor::devconsole
