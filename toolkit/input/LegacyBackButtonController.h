#pragma once

#include "engine/scene/Component.h"
#include "toolkit/input/BackButtonController.h"

namespace quillora {

/// A back-button controller on a scene object that reads the back key itself each frame, for scenes that run
/// without input actions. Its switch and its stack are those of the controller it wraps.
class LegacyBackButtonController final : public engine::Component, public IBackButtonController {
public:
    bool IsEnabled() const override { return _controller.IsEnabled(); }
    void SetIsEnabled(bool enabled) override { _controller.SetIsEnabled(enabled); }
    void Add(engine::Ref<IBackButtonHandler> handler) override { _controller.Add(handler); }
    void Remove(engine::Ref<IBackButtonHandler> handler) override { _controller.Remove(handler); }
    std::size_t Count() const { return _controller.Count(); }

protected:
    /// Offers a press when the back key went down in this frame and the controller is on.
    void HandleUpdate() override;

private:
    class Controller final : public BackButtonController {
    public:
        using BackButtonController::PropagateBackButtonPressed;
    };

    Controller _controller;
};

} // namespace quillora
