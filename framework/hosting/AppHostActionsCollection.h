#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/hosting/AppHostLayer.h"
#include "framework/hosting/IAppHostAction.h"

namespace vantor::application_host {

/// A host's actions: initialise and launch actions, and configure and run actions per layer, each in add order.
/// The getters answer null for a list that was never added to.
class AppHostActionsCollection {
public:
    using ActionList = std::vector<std::shared_ptr<IAppHostAction>>;

    void AddAppInitializeAction(std::shared_ptr<IAppHostAction> action);
    void AddAppLaunchAction(std::shared_ptr<IAppHostAction> action);
    /// Runs between the configure and the run steps of the plugins of `layer`.
    void AddConfigureAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action);
    void AddRunAction(AppHostLayer layer, std::shared_ptr<IAppHostAction> action);

    const ActionList* GetAppInitializeActions() const { return _initialize ? &*_initialize : nullptr; }
    const ActionList* GetAppLaunchActions() const { return _launch ? &*_launch : nullptr; }
    const ActionList* GetConfigureActions(AppHostLayer layer) const { return Find(_configure, layer); }
    const ActionList* GetRunActions(AppHostLayer layer) const { return Find(_run, layer); }

    /// Empties all four.
    void Clear();

private:
    static const ActionList* Find(const std::map<AppHostLayer, ActionList>& lists, AppHostLayer layer) {
        const auto found = lists.find(layer);
        return found == lists.end() ? nullptr : &found->second;
    }

    std::optional<ActionList> _initialize;
    std::optional<ActionList> _launch;
    std::map<AppHostLayer, ActionList> _configure;
    std::map<AppHostLayer, ActionList> _run;
};

} // namespace vantor::application_host
