/*
 * Checks the registry that maps script ids to the entities that create them: the game's own
 * entries, and a set made up from marked test classes. The registry is static and shared by the
 * whole test program, so a test that replaces its content must leave the game's scripts behind.
 * Scripts that are components are created on new scene objects, which is why the fixture sets an
 * active scene and frames are run to see objects disappear.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/home/actions/R01_OpenZone.h"
#include "game/home/actions/RemoveOldStuffAction.h"
#include "game/home/scripts/IMapActionScript.h"
#include "game/home/scripts/MapActionScriptsRepository.h"

namespace stowly::home {
namespace {

/// A script that lives on a scene object.
class ComponentScript final : public engine::Component, public IMapActionScript {
public:
    bool IsComplete() const override { return true; }
    engine::Routine Run() override { return {}; }
    void Dispose() override {}
};

// A component without the script interface, for the case where the created component cannot serve
// as a script.
class NotAScript final : public engine::Component {};

class MapActionScriptsRepositoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::SceneRuntime::Install(); }
    void SetUp() override {
        scene = &engine::Scenes::Create("Repository");
        engine::Scenes::SetActive(*scene);
    }
    void TearDown() override {
        // Back to the game's own scripts for the tests that follow.
        MapActionScriptsRepository::Clear();
        // Clearing comes first because building keeps the first entry of an id, and the test's
        // entries would otherwise stay in place.
        MapActionScriptsRepository::BuildActionsRepository(MapActionScriptsRepository::GameScriptClasses());
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }

    // Describes a component class as the registry expects it, with a function that adds it to an
    // object. The script flag chooses whether the added component implements the script interface.
    static MapActionScriptsRepository::MarkedClass MarkedComponent(std::string name, MapActionScriptAttribute attribute,
                                                                   bool script) {
        MapActionScriptType type;
        type.Name = std::move(name);
        type.IsComponent = true;
        if (script) {
            type.AddTo = [](engine::SceneObject& object) -> engine::Component& {
                return object.AddComponent<ComponentScript>();
            };
        } else {
            type.AddTo = [](engine::SceneObject& object) -> engine::Component& {
                return object.AddComponent<NotAScript>();
            };
        }
        return {std::move(attribute), std::move(type)};
    }

    engine::Scene* scene = nullptr;
};

TEST_F(MapActionScriptsRepositoryTest, TheGameRegistersItsTwoScriptsUnderTheirClassNames) {
    EXPECT_EQ(MapActionScriptsRepository::Entities().size(), 2u);
    const IMapActionScriptEntity* open = MapActionScriptsRepository::GetEntityOrDefault("R01_OpenZone");
    const IMapActionScriptEntity* old = MapActionScriptsRepository::GetEntityOrDefault("RemoveOldStuffAction");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(old, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<R01_OpenZone>(open->Create()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RemoveOldStuffAction>(old->Create()), nullptr);
    // The default actions have no entry here, so they cannot be found by id.
    EXPECT_EQ(MapActionScriptsRepository::GetEntityOrDefault("OpenZoneDefaultAction"), nullptr);
    // Adding an id that is taken throws, unlike building from marked classes, which skips the
    // later one. The null factory is not used, since the id is refused.
    EXPECT_THROW(MapActionScriptsRepository::AddEntity(std::make_shared<ClassActionEntity>("R01_OpenZone", nullptr)),
                 std::invalid_argument);
}

TEST_F(MapActionScriptsRepositoryTest, MarkedClassesGetTheEntityOfTheirKindAndTheFirstOfAnIdWins) {
    // The game's two entries would otherwise add to the count checked below.
    MapActionScriptsRepository::Clear();
    MapActionScriptType abstractType;
    abstractType.Name = "Abstract";
    abstractType.IsAbstract = true;
    MapActionScriptsRepository::BuildActionsRepository({
        MarkedComponent("Walker", {"walk", ""}, true),
        MarkedComponent("Other", {"walk", ""}, false),
        MarkedComponent("Ghost", {}, false),
        MarkedComponent("FromResource", {"", "home/no-such-script"}, true),
        {{}, abstractType},
    });
    const auto& entities = MapActionScriptsRepository::Entities();
    // Five classes give three entries. Walker takes "walk" and Other, with the same id, is
    // dropped; Ghost and FromResource have no id and go under their class names; the abstract
    // class is left out.
    EXPECT_EQ(entities.size(), 3u);
    EXPECT_EQ(MapActionScriptsRepository::GetEntityOrDefault("Abstract"), nullptr);
    // A resource path in the attribute selects the entity that loads from a resource. No such
    // resource exists, so Create() below returns null.
    ASSERT_NE(dynamic_cast<const ResourceActionEntity*>(MapActionScriptsRepository::GetEntityOrDefault("FromResource")),
              nullptr);
    EXPECT_EQ(MapActionScriptsRepository::GetEntityOrDefault("FromResource")->Create(), nullptr);

    // The component lives on a new object named after the id, which goes with the last reference to the script.
    std::shared_ptr<IMapActionScript> walker = MapActionScriptsRepository::GetEntityOrDefault("walk")->Create();
    ASSERT_NE(walker, nullptr);
    auto* component = dynamic_cast<ComponentScript*>(walker.get());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetSceneObject().Name(), "walk");
    // This reference does not keep the object alive; it turns false once the object is destroyed.
    engine::Ref<engine::SceneObject> object(component->GetSceneObject());
    // Drops the last shared reference. The component pointer must not be used after this, and the
    // object is gone once the next frame has run.
    walker.reset();
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_FALSE(object);

    // A component that is no script leaves no object behind.
    EXPECT_EQ(MapActionScriptsRepository::GetEntityOrDefault("Ghost")->Create(), nullptr);
    // The object was created before the component proved to be no script. Its destruction waits
    // for the frame, so it can still be found here.
    EXPECT_NE(scene->Find("Ghost"), nullptr);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(scene->Find("Ghost"), nullptr);
}

} // namespace
} // namespace stowly::home
