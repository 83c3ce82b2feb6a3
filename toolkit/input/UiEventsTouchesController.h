#pragma once

#include "engine/core/Ref.h"
#include "toolkit/input/ITouchesController.h"

namespace engine {
class EventSystem;
}

namespace quillora {

/// A touches controller that switches the interface's event dispatcher itself on and off, so that pointers stop
/// reaching screens and buttons while input actions go on. Once the dispatcher is destroyed it reads off and
/// switching does nothing. Main thread only.
class UiEventsTouchesController final : public ITouchesController {
public:
    explicit UiEventsTouchesController(engine::EventSystem& eventSystem);

    /// The dispatcher's own enabled flag.
    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;

private:
    engine::Ref<engine::EventSystem> _eventSystem;
};

} // namespace quillora
