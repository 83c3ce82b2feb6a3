#pragma once

#include <functional>

#include "framework/hosting/IAppHostBuilder.h"
#include "framework/hosting/SceneLoadActions.h"
#include "toolkit/plugin/QuilloraConfig.h"
#include "ui/screens/UIScreenLayout.h"

namespace quillora {

/// Adds the toolkit plugin to a host builder; each form returns the builder.
class QuilloraExtensions {
public:
    /// With the default configuration.
    static vantor::IAppHostBuilder& AddQuillora(vantor::IAppHostBuilder& builder);
    /// With the default configuration after `action` changed it.
    static vantor::IAppHostBuilder& AddQuillora(vantor::IAppHostBuilder& builder,
                                                const std::function<void(QuilloraConfig&)>& action);
    /// With `config`.
    static vantor::IAppHostBuilder& AddQuillora(vantor::IAppHostBuilder& builder, QuilloraConfig config);

    /// Loads the scene of the screen class TScreen (named after the class) as an initialise step, when the run began
    /// with a single scene open or when `force` is set.
    template <class TScreen>
    static vantor::IAppHostBuilder& LoadScene(vantor::IAppHostBuilder& builder, bool force = false) {
        return vantor::application_host::SceneLoadActions::LoadScene(
            builder, ui::UIScreenLayout::GetSceneName<TScreen>(), force);
    }
};

} // namespace quillora
