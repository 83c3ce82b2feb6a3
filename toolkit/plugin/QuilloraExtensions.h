#pragma once

#include <functional>

#include "framework/hosting/IAppHostBuilder.h"
#include "toolkit/plugin/QuilloraConfig.h"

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
};

} // namespace quillora
