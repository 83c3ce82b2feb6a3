/*
 * Each overload ends in the last one, which moves the configuration into a new plugin and gives
 * that to the builder. A callback runs at once, inside the call, before the plugin exists.
 */
#include "toolkit/plugin/QuilloraExtensions.h"

#include <memory>

#include "toolkit/plugin/QuilloraPlugin.h"

namespace quillora {

vantor::IAppHostBuilder& QuilloraExtensions::AddQuillora(vantor::IAppHostBuilder& builder) {
    return AddQuillora(builder, QuilloraConfig::CreateDefault());
}

vantor::IAppHostBuilder& QuilloraExtensions::AddQuillora(vantor::IAppHostBuilder& builder,
                                                         const std::function<void(QuilloraConfig&)>& action) {
    QuilloraConfig config = QuilloraConfig::CreateDefault();
    // Calling an empty std::function would throw, so one is skipped and the defaults stand.
    if (action) {
        action(config);
    }
    return AddQuillora(builder, std::move(config));
}

vantor::IAppHostBuilder& QuilloraExtensions::AddQuillora(vantor::IAppHostBuilder& builder, QuilloraConfig config) {
    return builder.AddPlugin(std::make_shared<QuilloraPlugin>(std::move(config)));
}

} // namespace quillora
