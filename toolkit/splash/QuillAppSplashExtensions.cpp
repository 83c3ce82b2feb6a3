/*
 * Offers several ways to describe the splash, all ending in a new controller given to the builder.
 * The forms taking an action, a view, a picture or a path fill a fresh configuration and pass it
 * to the form that takes one.
 */
#include "toolkit/splash/QuillAppSplashExtensions.h"

#include "toolkit/splash/QuillAppSplashController.h"

namespace quillora {

vantor::IAppHostBuilder& QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder) {
    return builder.SetApplicationSplash(std::make_shared<QuillAppSplashController>());
}

vantor::IAppHostBuilder&
QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                    std::shared_ptr<QuillAppSplashConfig> config) {
    // The configuration is shared, not copied: the controller reads it at show time, so changes
    // the caller makes before then still count.
    return builder.SetApplicationSplash(std::make_shared<QuillAppSplashController>(std::move(config)));
}

vantor::IAppHostBuilder&
QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                    const std::function<void(QuillAppSplashConfig&)>& action) {
    auto config = std::make_shared<QuillAppSplashConfig>();
    // Calling an empty `std::function` would throw, so an empty action leaves the defaults. A
    // given one runs right here, not at the show.
    if (action) {
        action(*config);
    }
    return SetQuillApplicationSplash(builder, std::move(config));
}

vantor::IAppHostBuilder& QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                                             engine::Ref<QuillAppSplash> reference) {
    auto config = std::make_shared<QuillAppSplashConfig>();
    // A null reference leaves nothing configured, and the controller goes on to the loaded scenes.
    config->ReferenceToSplash = reference;
    return SetQuillApplicationSplash(builder, std::move(config));
}

vantor::IAppHostBuilder&
QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                    std::shared_ptr<const engine::ISprite> sprite) {
    auto config = std::make_shared<QuillAppSplashConfig>();
    // A view already active in the loaded scenes still wins over the default view with this
    // picture.
    config->Sprite = std::move(sprite);
    return SetQuillApplicationSplash(builder, std::move(config));
}

vantor::IAppHostBuilder& QuillAppSplashExtensions::SetQuillApplicationSplash(vantor::IAppHostBuilder& builder,
                                                                             std::string pathToResource) {
    auto config = std::make_shared<QuillAppSplashConfig>();
    config->PathToSplashResource = std::move(pathToResource);
    return SetQuillApplicationSplash(builder, std::move(config));
}

} // namespace quillora
