#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stowly::maps::testing {

/// A scene of its own built from one content file, stepped by whole frames at 60 a second and unloaded after.
class MapSceneFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    /// Builds `content` as the scene `name` (the file "scenes/<name>.json") and runs its first frame.
    engine::SceneObject& Build(const std::string& name, const char* content) {
        scene = &engine::Scenes::Create(name);
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("scenes/" + name + ".json", content);
        root = &engine::SceneBuilder::BuildTemplate(file, nullptr);
        Run(1);
        return *root;
    }
    void TearDown() override {
        if (scene != nullptr) {
            engine::Scenes::Unload(*scene);
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    engine::Scene* scene = nullptr;
    engine::SceneObject* root = nullptr;
};

} // namespace stowly::maps::testing
