#include "framework/hosting/AppHostActionsCollection.h"

namespace vantor::application_host {

void AppHostActionsCollection::AddAppInitializeAction(std::shared_ptr<IAppHostAction> action) {
    if (!_initialize) {
        _initialize.emplace();
    }
    _initialize->push_back(std::move(action));
}

void AppHostActionsCollection::AddAppLaunchAction(std::shared_ptr<IAppHostAction> action) {
    if (!_launch) {
        _launch.emplace();
    }
    _launch->push_back(std::move(action));
}

void AppHostActionsCollection::AddConfigureAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action) {
    _configure[layer].push_back(std::move(action));
}

void AppHostActionsCollection::AddRunAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action) {
    _run[layer].push_back(std::move(action));
}

void AppHostActionsCollection::Clear() {
    if (_initialize) {
        _initialize->clear();
    }
    if (_launch) {
        _launch->clear();
    }
    _configure.clear();
    _run.clear();
}

} // namespace vantor::application_host
