/*
 * Loads the real item library and makes an object from each entry's template, checking that the
 * object carries the GUID the entry is listed under. Types and layers are registered and a scene
 * made active before the library is touched.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/library/ItemsLibrary.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/records/RecordTypes.h"

namespace stowly {
namespace {

TEST(ItemsLibraryContent, EveryEntryMakesTheItemOfItsGuidAndNoGuidRepeats) {
    GameLayers::Define();
    RegisterRecordTypes();
    // Templates refer to component types by name, so the types they use are registered before any
    // template is loaded.
    engine::Types::Register<engine::BoxCollider>("BoxCollider");
    engine::Types::Register<engine::MeshFilter>("MeshFilter");
    engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
    engine::Types::Register<Stuff>("Stuff");
    engine::Types::Register<StuffTargetPlaces>("StuffTargetPlaces");
    engine::Scene& scene = engine::Scenes::Create("Library");
    engine::Scenes::SetActive(scene);

    const std::shared_ptr<ItemsLibrary> library = ItemsLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // Without a minimum, an empty library would pass, since the loop below would check nothing.
    ASSERT_GE(library->Stuff().size(), 8u);
    std::set<engine::Guid> seen;
    for (const ItemsLibrary::Entry& entry : library->Stuff()) {
        EXPECT_TRUE(seen.insert(entry.guid).second) << entry.stuff.Path() << " repeats a GUID";
        const std::shared_ptr<const engine::Template> made = entry.stuff.Load();
        ASSERT_NE(made, nullptr) << entry.stuff.Path();
        Stuff* item = made->Instantiate().GetComponent<Stuff>();
        ASSERT_NE(item, nullptr) << entry.stuff.Path();
        EXPECT_EQ(item->GetGuid(), entry.guid) << entry.stuff.Path();
        // The lookup must return this very entry and not an equal copy; a repeated GUID would fail
        // here too.
        EXPECT_EQ(library->GetStuff(entry.guid), &entry);
    }
    engine::Scenes::Unload(scene);
    // One frame is run after the unload, so that work put off to the next frame ends within this
    // test.
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
}

} // namespace
} // namespace stowly
