#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ISprite;
template <class T>
class TypeBuilder;
} // namespace engine

namespace vantor {
class IAppHostBuilder;
}

namespace quillora::localization {
class LocalizationServiceConfigAsset;
}

namespace stowly {

class GameManager;

/// The one component of the start scene. When it is created it sets the frame rate, loads the save record, composes
/// the application host with every plugin and action of the game, starts the host's run and removes its own object.
/// Everything else starts from the host: the SDK bridge and the vibrations (layer 20), the toolkit with the game's ad
/// filters (layer 10), the remote configuration laid over the tuning settings (layer 10, last), then the initialise
/// action, which hooks currency changes to analytics and awaits the game manager's `Init`. Main thread, once.
class Bootstrap final : public engine::Component {
public:
    /// Stored under "_splash" (the splash picture under the assets folder) and "_gameManager". The localisation
    /// configuration is set from code; without it the configuration asset "LocalizationServiceConfig" serves.
    /// Without a picture the splash falls back to its view that shows the product name.
    static void Describe(engine::TypeBuilder<Bootstrap>& type);

    /// What composes and runs the host once the bootstrap wakes; tests hand in their own builder through it.
    using HostStarter = std::function<void(Bootstrap&)>;
    /// Replaces how the host is started, for the bootstraps created from now on; an empty one restores the default
    /// (`RunDefaultHost`).
    static void SetHostStarter(HostStarter starter);
    /// A level id that replaces the save's level name once the record is loaded, for the bootstraps created from now
    /// on (the driver's `--level`); none leaves the record's own.
    static void SetStartLevel(std::optional<std::string> levelId);
    /// Builds a host builder of its own (kept for the process), composes it and starts its run.
    static void RunDefaultHost(Bootstrap& bootstrap);

    /// Raster height of the splash picture: it covers the screen, so it is drawn as tall as the layout.
    static constexpr int SplashPixelHeight = 1920;

    const std::shared_ptr<const engine::ISprite>& Splash() const { return _splash; }
    /// Sets the splash picture from code, dropping any path set before.
    void SetSplash(std::shared_ptr<const engine::ISprite> splash);
    /// The splash picture's path as stored under "_splash"; empty when none was named.
    const std::string& SplashPath() const { return _splashPath; }
    /// Draws the picture at `path` at `SplashPixelHeight`; empty drops it. A missing drawing throws
    /// `engine::ContentError` naming it.
    void SetSplashPath(std::string path);
    void SetLocalizationServiceConfig(std::shared_ptr<quillora::localization::LocalizationServiceConfigAsset> config) {
        _localizationServiceConfig = std::move(config);
    }

    /// Fills `builder` with the game's composition, in the order that the host keeps.
    void Compose(vantor::IAppHostBuilder& builder);

    /// Always false: the start scene holds no scene for tests.
    bool HasSceneForTest() const { return false; }
    /// Kept for scene tools; changes nothing.
    void KeepScenesCount() {}

    /// Frames per second that the game aims for.
    static constexpr int TargetFrameRate = 60;

protected:
    void HandleCreated() override;

private:
    std::shared_ptr<const engine::ISprite> _splash;
    std::string _splashPath;
    engine::Ref<GameManager> _gameManager;
    std::shared_ptr<quillora::localization::LocalizationServiceConfigAsset> _localizationServiceConfig;
};

} // namespace stowly
