/*
 * Keeps one settings object behind a single cache that Instance and the typed accessor share. The
 * first access that yields an object decides which one it is, and the reset methods change it in
 * place, so holders of the pointer see the change.
 */
#include "toolkit/settings/QuillGameSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Application.h"

namespace quillora {
namespace {

std::shared_ptr<QuillGameSettings>& Cache() {
    static std::shared_ptr<QuillGameSettings> cache;
    return cache;
}

} // namespace

void QuillGameSettings::Describe(engine::TypeBuilder<QuillGameSettings>&) {}

QuillGameSettings::QuillGameSettings() : _isDevelopmentBuild(engine::Application::IsDevelopmentBuild()) {}

QuillGameSettings::~QuillGameSettings() = default;

std::shared_ptr<QuillGameSettings> QuillGameSettings::Instance() {
    return GetInstance(true);
}

std::shared_ptr<QuillGameSettings> QuillGameSettings::GetInstance(bool createIfNotExists) {
    std::shared_ptr<QuillGameSettings>& cache = Cache();
    if (cache == nullptr) {
        cache = engine::Resources::Load<QuillGameSettings>(AssetName);
    }
    // Once the empty base is cached, the asset is not tried again, and QuillGameSettingsOf gives
    // null for a derived T. Without creation, a miss leaves the cache empty and the next call
    // loads again.
    if (cache == nullptr && createIfNotExists) {
        cache = std::make_shared<QuillGameSettings>();
    }
    return cache;
}

void QuillGameSettings::ResetDeveloperBuildSettings() {
    _isDevelopmentBuild = false;
    _developmentBuildSettings.ResetToDefault();
}

void QuillGameSettings::Reset() {
    ResetDeveloperBuildSettings();
}

} // namespace quillora
