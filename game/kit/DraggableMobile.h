#pragma once

#include <optional>

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// Ends a running drag on its object when the application is paused, so that nothing stays held while the player is
/// away: every end-drag handler of the object, this one included, sees the drag end with its last pointer data.
/// Main thread only.
class DraggableMobile final : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static void Describe(engine::TypeBuilder<DraggableMobile>& type);

    /// Whether a drag began and has not ended yet.
    bool IsDragging() const { return _activeDrag.has_value(); }

    void HandleBeginDrag(engine::PointerEventData& data) override;
    void HandleDrag(engine::PointerEventData& data) override;
    void HandleEndDrag(engine::PointerEventData& data) override;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void OnPauseChanged(bool paused);

    std::optional<engine::PointerEventData> _activeDrag;
};

} // namespace stowly
