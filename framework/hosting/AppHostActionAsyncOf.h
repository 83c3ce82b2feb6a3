#pragma once

#include <functional>
#include <memory>

#include "engine/core/Errors.h"
#include "framework/hosting/IAppHostAction.h"

namespace vantor::application_host {

/// An asynchronous step that passes a value given at construction to its callback (such as the name of a scene to
/// load), so that the callback needs no capture.
template <class T>
class AppHostActionAsyncOf final : public IAppHostAction {
public:
    using Callback = std::function<engine::Task<void>(std::shared_ptr<IAppHost> appHost, T value,
                                                      engine::CancellationToken cancellationToken)>;

    /// `ArgumentNullError` ("action") for an empty callback.
    AppHostActionAsyncOf(Callback action, T value) : _action(std::move(action)), _value(std::move(value)) {
        if (!_action) {
            throw engine::ArgumentNullError("action");
        }
    }

    engine::Task<void> Execute(std::shared_ptr<IAppHost> appHost,
                               engine::CancellationToken cancellationToken) override {
        return _action(std::move(appHost), _value, std::move(cancellationToken));
    }

    const T& Value() const { return _value; }

private:
    Callback _action;
    T _value;
};

} // namespace vantor::application_host
