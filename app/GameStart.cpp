#include "app/GameStart.h"

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "toolkit/haptics/QuillVibrationsPluginExtensions.h"
#include "toolkit/plugin/QuilloraExtensions.h"
#include "toolkit/splash/QuillAppSplashExtensions.h"

namespace nookwise {
namespace {

engine::Task<void> RunHostOnceAwake() {
    co_await engine::Tasks::Yield();
    if (engine::Scene* start = engine::Scenes::Find(StartSceneName)) {
        engine::Scenes::SetActive(*start);
    }
    static std::unique_ptr<vantor::application_host::CommonAppHostBuilder> builder = vantor::AppHost::CreateDefault();
    quillora::QuillVibrationsPluginExtensions::AddQuillVibrations(*builder);
    quillora::QuilloraExtensions::AddQuillora(*builder);
    quillora::QuillAppSplashExtensions::SetQuillApplicationSplash(*builder);
    vantor::Run(*builder);
}

} // namespace

void StartGame() {
    engine::Scenes::LoadAdditive(StartSceneName);
    RunHostOnceAwake();
}

} // namespace nookwise
