#include "ui/services/remoteconfig/RemoteConfigExtensions.h"

#include <typeindex>

#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/ValueTraits.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "toolkit/settings/QuillGameSettings.h"
#include "ui/services/remoteconfig/RemoteConfigUtils.h"

namespace quillora::remote_config {

vantor::IAppHostBuilder& RemoteConfigExtensions::AddOverlay(vantor::IAppHostBuilder& builder,
                                                            std::shared_ptr<void> target,
                                                            const engine::TypeDescription& type, JsonFunc jsonFunc) {
    if (!jsonFunc) {
        throw engine::ArgumentNullError("jsonFunc");
    }
    return vantor::AddRunAction(builder, [target, &type, jsonFunc](vantor::IAppHost&) {
        RemoteConfigUtils::ApplyRemoteConfig(target.get(), type, jsonFunc());
    });
}

vantor::IAppHostBuilder& RemoteConfigExtensions::ApplyRemoteGameSettings(vantor::IAppHostBuilder& builder,
                                                                         std::string json) {
    if (json.empty()) {
        return builder;
    }
    return ApplyRemoteGameSettings(builder, [json] { return json; });
}

vantor::IAppHostBuilder& RemoteConfigExtensions::ApplyRemoteGameSettings(vantor::IAppHostBuilder& builder,
                                                                         JsonFunc jsonFunc) {
    const std::shared_ptr<QuillGameSettings> settings = QuillGameSettings::GetInstance(false);
    if (settings == nullptr) {
        return builder;
    }
    const QuillGameSettings& record = *settings;
    const engine::TypeDescription* type = engine::FindRegisteredType(std::type_index(typeid(record)));
    if (type == nullptr) {
        type = &engine::TypeOf<QuillGameSettings>();
    }
    void* mostDerived = dynamic_cast<void*>(settings.get());
    return AddOverlay(builder, std::shared_ptr<void>(settings, mostDerived), *type, std::move(jsonFunc));
}

} // namespace quillora::remote_config
