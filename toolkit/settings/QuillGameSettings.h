#pragma once

#include <memory>
#include <string_view>

#include "toolkit/settings/DevelopmentBuildSettings.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// Base of the game's tuning settings, the settings asset "GameSettings" (assets/resources/GameSettings.json). The
/// asset names its derived type with "$type", so that the base and the game's typed accessor share one object. The
/// development-build switches are not fields of the asset: a run is a development build when it was started as one
/// (`--dev`), and the switches start at their defaults. Neither can be reached by the remote overlay, which sees
/// described fields only. Main thread only.
class QuillGameSettings {
public:
    /// Resource name of the asset.
    static constexpr std::string_view AssetName = "GameSettings";

    /// The base has no stored fields; the game's settings list theirs after `type.Base<QuillGameSettings>()`.
    static void Describe(engine::TypeBuilder<QuillGameSettings>& type);

    QuillGameSettings();
    virtual ~QuillGameSettings();

    /// `GetInstance(true)`: never null.
    static std::shared_ptr<QuillGameSettings> Instance();
    /// The cached settings; else the asset, loaded once and cached; else, with `createIfNotExists`, an empty base
    /// object with its defaults (then cached). Null only when the asset is missing and creation was not asked.
    static std::shared_ptr<QuillGameSettings> GetInstance(bool createIfNotExists);

    bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }
    void SetIsDevelopmentBuild(bool development) { _isDevelopmentBuild = development; }
    DevelopmentBuildSettings& GetDevelopmentBuildSettings() { return _developmentBuildSettings; }
    const DevelopmentBuildSettings& GetDevelopmentBuildSettings() const { return _developmentBuildSettings; }

    /// Makes this a release build with the console switch on and ads simulation off.
    virtual void ResetDeveloperBuildSettings();
    /// Back to the authored defaults: `ResetDeveloperBuildSettings()`.
    virtual void Reset();
    /// Nothing at run time; authoring tools mark the asset as changed with it.
    void MarkChangedSafety() {}

private:
    bool _isDevelopmentBuild;
    DevelopmentBuildSettings _developmentBuildSettings;
};

/// The typed accessor of the game's settings class T, derived from this.
template <class T>
class QuillGameSettingsOf : public QuillGameSettings {
public:
    /// The settings as a T; null when the asset is missing or of another type.
    static std::shared_ptr<T> Instance() { return std::dynamic_pointer_cast<T>(QuillGameSettings::Instance()); }
};

} // namespace quillora
