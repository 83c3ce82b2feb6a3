/*
 * Carries an alert from shown to closed or destroyed while keeping its two registrations, on the
 * context's active list and with the back button, in step. `Show` adds them and `Leave` removes
 * them, reached from `Close` or, when the object dies unclosed, from `HandleDestroyed`.
 */
#include "toolkit/alerts/Alert.h"

#include "engine/core/types/TypeBuilder.h"
#include "framework/hosting/AppHost.h"
#include "toolkit/alerts/AlertOptions.h"
#include "toolkit/alerts/IAlertImpressionContext.h"
#include "toolkit/input/BackButtonPressedEventArgsExtensions.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace quillora {
namespace {

// Alerts shown before any host ran (tests, tools) have no back button to take.
IUserInputService* InputService() {
    return vantor::AppHost::Instance() != nullptr ? UserInputService::Instance() : nullptr;
}

// Static, so `Options` can return a reference even when there is no context.
const AlertOptions& DefaultOptions() {
    static const AlertOptions options;
    return options;
}

} // namespace

void Alert::Describe(engine::TypeBuilder<Alert>&) {}

const AlertOptions& Alert::Options() const {
    return _context != nullptr ? _context->Options() : DefaultOptions();
}

const std::optional<std::string>& Alert::Tag() const {
    return Options().Tag;
}

void Alert::Show(std::shared_ptr<IAlertImpressionContext> context) {
    // Stored first because `Options` reads through it; `OnShow` comes last, when the options and
    // registrations are in place.
    _context = std::move(context);
    _isShown = true;
    if (_context != nullptr) {
        _context->AddActiveAlert(engine::Ref<Alert>(this));
    }
    if (IUserInputService* input = InputService()) {
        UserInputServiceExtensions::AddBackButtonHandler(*input, engine::Ref<IBackButtonHandler>(this));
    }
    OnShow();
}

void Alert::Leave() {
    if (IUserInputService* input = InputService()) {
        UserInputServiceExtensions::RemoveBackButtonHandler(*input, engine::Ref<IBackButtonHandler>(this));
    }
    if (_context != nullptr) {
        _context->RemoveActiveAlert(engine::Ref<Alert>(this));
    }
}

void Alert::Close() {
    if (_isClosed) {
        return;
    }
    // Set before the calls below, so a `Close` made from within them returns at once.
    _isClosed = true;
    Leave();
    OnClose();
}

void Alert::HandlePointerClick(engine::PointerEventData&) {
    if (Options().AllowCloseByClick) {
        Close();
    }
}

void Alert::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    if (Options().AllowCloseByClick) {
        Close();
    } else {
        BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// An alert destroyed while open gives up its registrations without running `OnClose`.
void Alert::HandleDestroyed() {
    if (_isShown && !_isClosed) {
        Leave();
    }
}

} // namespace quillora
