#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeDescription.h"
#include "framework/hosting/IAppHostBuilder.h"

namespace quillora::remote_config {

/// Host-builder steps that overlay remote JSON onto a described object, as a run action on the common services'
/// layer, that is after every plugin of a higher layer (the SDK bridge among them) has run.
class RemoteConfigExtensions {
public:
    using JsonFunc = std::function<std::string()>;

    /// Overlays what `jsonFunc` returns when the action runs. `ArgumentNullError` ("target", "jsonFunc") for a
    /// missing one. T's description must be complete where this is called.
    template <class T>
    static vantor::IAppHostBuilder& ApplyRemoteConfig(vantor::IAppHostBuilder& builder, std::shared_ptr<T> target,
                                                      JsonFunc jsonFunc) {
        if (target == nullptr) {
            throw engine::ArgumentNullError("target");
        }
        return AddOverlay(builder, std::move(target), engine::TypeOf<T>(), std::move(jsonFunc));
    }
    /// Overlays `json`; an empty text adds nothing.
    template <class T>
    static vantor::IAppHostBuilder& ApplyRemoteConfig(vantor::IAppHostBuilder& builder, std::shared_ptr<T> target,
                                                      std::string json) {
        if (target == nullptr) {
            throw engine::ArgumentNullError("target");
        }
        if (json.empty()) {
            return builder;
        }
        return AddOverlay(builder, std::move(target), engine::TypeOf<T>(), [json] { return json; });
    }

    /// The same onto the toolkit's settings record (its own registered type), when there is one.
    static vantor::IAppHostBuilder& ApplyRemoteGameSettings(vantor::IAppHostBuilder& builder, std::string json);
    static vantor::IAppHostBuilder& ApplyRemoteGameSettings(vantor::IAppHostBuilder& builder, JsonFunc jsonFunc);

private:
    static vantor::IAppHostBuilder& AddOverlay(vantor::IAppHostBuilder& builder, std::shared_ptr<void> target,
                                               const engine::TypeDescription& type, JsonFunc jsonFunc);
};

} // namespace quillora::remote_config
