#pragma once

#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/records/RecordTypes.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly::testing {

/// Placement scenes whose items carry extensions: the extensions are on the object before the item is created, as a
/// template brings them.
class ExtendedItemTest : public PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        // Furniture reads the game's settings; doors play their feedbacks through the host's services.
        RegisterRecordTypes();
        if (vantor::AppHost::Instance() == nullptr) {
            vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        }
    }

    /// An item of `size`, modelled with the mesh `mesh`, whose object also carries `Extension` set up by `setUp`.
    template <class Extension>
    Stuff& ItemWith(engine::Vector3 size, const std::function<void(Extension&)>& setUp = {}, const char* mesh = "box") {
        engine::SceneObject& object = scene->CreateObject("Item");
        object.GetTransform().SetPosition({0, 50, 0});
        auto shared = BoxMesh(size);
        shared->SetName(mesh);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(shared);
        object.AddComponent<engine::MeshRenderer>();
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(false);
        Extension& extension = object.AddComponent<Extension>();
        if (setUp) {
            setUp(extension);
        }
        Stuff& stuff = object.AddComponent<Stuff>();
        object.SetActive(true);
        return stuff;
    }

    /// Gives the item a current snap in pose `pose` without any place, as if it stood somewhere.
    static void StandIn(Stuff& stuff, int pose = 0) {
        auto snap = std::make_shared<SnapResult>();
        snap->rotation = stuff.PossibleRotations()[static_cast<std::size_t>(pose)];
        stuff.SetCurrentSnap(snap);
    }
};

} // namespace stowly::testing
