#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// Reports every press of a pointer on its interface element, wherever on it, so that a badge or popup can close on
/// any tap.
class ScreenTapDetector final : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::TypeBuilder<ScreenTapDetector>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;

    /// Raised on each pointer down on the element.
    engine::Event<> Tap;
};

} // namespace stowly
