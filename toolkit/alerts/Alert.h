#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "toolkit/alerts/IAlert.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

class AlertOptions;
class IAlertImpressionContext;

/// Base of alert views. Shown once through `Show`; while shown it is on its service's active list and a back-button
/// handler. A tap closes it when its options allow; a back press then closes it too, and otherwise is suppressed.
class Alert : public engine::Component, public IAlert, public IBackButtonHandler, public engine::IPointerClickHandler {
public:
    static void Describe(engine::TypeBuilder<Alert>& type);

    /// Stores the context, joins the active list, takes the back button and runs `OnShow`.
    void Show(std::shared_ptr<IAlertImpressionContext> context);

    const std::optional<std::string>& Tag() const override;
    /// Once: leaves the back button and the active list, then runs `OnClose`.
    void Close() override;
    void HandlePointerClick(engine::PointerEventData& data) override;
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    bool IsClosed() const { return _isClosed; }
    /// The options it was shown with; the defaults before it was shown.
    const AlertOptions& Options() const;

protected:
    virtual void OnShow() = 0;
    virtual void OnClose() = 0;
    void HandleDestroyed() override;

private:
    void Leave();

    bool _isClosed = false;
    bool _isShown = false;
    std::shared_ptr<IAlertImpressionContext> _context;
};

} // namespace quillora
