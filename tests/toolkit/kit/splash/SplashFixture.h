#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/CanvasTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/render/Camera.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/kit/KitFixture.h"
#include "toolkit/splash/DefaultAppSplash.h"
#include "toolkit/splash/TemporaryAppSplash.h"

namespace quillora::testing {

/// The game's own assets and the types that its splash templates name; real time follows the frames.
class SplashTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "the test runner sets NOOKWISE_SOURCE_DIR";
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        engine::RegisterCanvasTypes();
        engine::Types::Register<DefaultAppSplash>("DefaultAppSplash");
        engine::Types::Register<TemporaryAppSplash>("TemporaryAppSplash");
        engine::Scenes::SetActive(scene);
        engine::Log::MessageLogged().SubscribeFor(engine::ApplicationLifetime(), [this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        });
    }

    /// A UI camera that clears depth only, as the start scene's does once the splash is gone.
    engine::Camera& AddUiCamera() {
        engine::SceneObject& object = scene.CreateObject("UICamera");
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        camera.SetClearFlags(engine::CameraClearFlags::Depth);
        object.AddComponent<UICamera>();
        return camera;
    }

    std::vector<std::string> errors;
};

} // namespace quillora::testing
