/*
 * Checks the shipped character catalogue without drawing anything: lookup by id, type and group,
 * random looks, and the animator behind walking and staying. SetUp registers the types that the
 * templates name, opens a scene and builds the library's cache, on which the lookups depend. Tests
 * take a model from the library, instantiate a copy and inspect its objects, materials or animator
 * parameters. Materials and models are compared by pointer, so the checks are about identity and
 * not about similar content.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/types/Types.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/SkinnedCustomerController.h"
#include "game/effects/CustomerIdleStateSelector.h"

namespace stowly {
namespace {

/// The real catalogue, with the types its templates name.
class CharactersLibraryContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Types::Register<engine::Animator>("Animator");
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::Renderer>("Renderer");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::Types::Register<CustomerController>("CustomerController");
        engine::Types::Register<PredefinedCustomerController>("PredefinedCustomerController");
        engine::Types::Register<SkinnedCustomerController>("SkinnedCustomerController");
        engine::StateMachineBehaviour::Register<CustomerIdleStateSelector>("CustomerIdleStateSelector");
        scene = &engine::Scenes::Create("Characters");
        // The scene is made active before the library is used, so it is the current one when the
        // tests instantiate copies.
        engine::Scenes::SetActive(*scene);
        library = CharactersLibrary::Instance();
        ASSERT_NE(library, nullptr);
        library->BuildRuntimeCache();
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        // Runs a frame after the unload so that work left to the frame loop is done before the
        // next test sets up its own scene.
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }

    static int ActiveChildren(engine::SceneObject& parent) {
        int active = 0;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            // Counts the children's own flags, so an inactive ancestor doesn't change the result.
            active += parent.Child(i).ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    engine::Scene* scene = nullptr;
    std::shared_ptr<CharactersLibrary> library;
};

TEST_F(CharactersLibraryContent, NamedCustomersComeInCatalogueOrderAndAnUnknownIdGetsTheFirst) {
    const std::vector<std::string> expected{"aiden", "chloe", "maya", "leo", "nora"};
    EXPECT_EQ(library->GetAllPredefinedCustomersIds(), expected);
    ASSERT_NE(library->GetPredefinedCustomer("leo"), nullptr);
    EXPECT_EQ(library->GetPredefinedCustomer("leo")->Id(), "leo");
    EXPECT_EQ(library->GetPredefinedCustomer("leo")->Name(), "customer.leo");
    // An unknown id falls back to the first catalogue entry and doesn't return null, so callers
    // can't use this lookup to find out whether an id exists.
    ASSERT_NE(library->GetPredefinedCustomer("nobody"), nullptr);
    EXPECT_EQ(library->GetPredefinedCustomer("nobody")->Id(), "aiden");
    ASSERT_NE(library->Player(), nullptr);
    EXPECT_EQ(library->Player()->Id(), "player");
    EXPECT_NE(library->Player()->LoadIcon(64), nullptr) << "the face shown on pins";
}

TEST_F(CharactersLibraryContent, PassersByAreFoundByTypeAndByEveryGroupTheyList) {
    // The man is listed twice on purpose: the lookup by type must keep the first entry, while the
    // lookup by group must offer both.
    library->SetSkinnedCustomers({engine::AssetRef<engine::Template>("characters/PasserMan"),
                                  engine::AssetRef<engine::Template>("characters/PasserWoman"),
                                  engine::AssetRef<engine::Template>("characters/PasserMan")});
    // Changing the list isn't enough; the cache has to be rebuilt before lookups by type and group
    // follow it.
    library->BuildRuntimeCache();
    SkinnedCustomerController* man = library->GetSkinnedCustomer(CustomerType::Man);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(library->GetSkinnedCustomer(CustomerType::Man), man) << "the first of a type is kept";
    // Unlike an unknown id, a type that no entry has gives null.
    EXPECT_EQ(library->GetSkinnedCustomer(CustomerType::Boy), nullptr);
    std::set<SkinnedCustomerController*> anyone;
    std::set<SkinnedCustomerController*> men;
    // Group lookups pick at random, so the sets gather what turns up. With equal odds, the chance
    // that 200 draws miss one of three entries is around 10 to the power of -35.
    for (int draw = 0; draw < 200; ++draw) {
        anyone.insert(library->GetSkinnedCustomer(CustomerGroup::Any));
        men.insert(library->GetSkinnedCustomer(CustomerGroup::Man));
    }
    // Three distinct pointers show that the repeated template yields a separate model for each
    // entry.
    EXPECT_EQ(anyone.size(), 3u);
    EXPECT_EQ(men.size(), 2u);
    EXPECT_TRUE(men.contains(man) && anyone.contains(man));
    EXPECT_EQ(library->GetSkinnedCustomer(CustomerGroup::Woman)->GetCustomerType(), CustomerType::Woman);
}

TEST_F(CharactersLibraryContent, ARandomLookShowsOneOfEachPartAndDressesFromTheLists) {
    SkinnedCustomerController* model = library->GetSkinnedCustomer(CustomerType::Man);
    ASSERT_NE(model, nullptr);
    std::set<std::shared_ptr<engine::Material>> shirts;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Fixed seeds make the twelve looks the same on every run, so a failure can be reproduced.
        engine::Random::SetSeed(seed);
        SkinnedCustomerController& passer = model->Instantiate(nullptr);
        passer.RandomizeLook();
        engine::SceneObject& head = *passer.GetSceneObject().Find("Rig/Head");
        for (const char* parts : {"Hair", "Brows", "Noses", "Beards"}) {
            // The options of a part are siblings under one parent, and a look turns on exactly one
            // of them; two would overlap, and none would leave the part missing.
            EXPECT_EQ(ActiveChildren(*head.Find(parts)), 1) << parts;
        }
        shirts.insert(passer.GetSceneObject().Find("Rig/Body")->GetComponent<engine::MeshRenderer>()->SharedMaterial());
        const auto sleeve =
            passer.GetSceneObject().Find("Rig/ArmL/Mesh")->GetComponent<engine::MeshRenderer>()->SharedMaterial();
        bool listed = false;
        for (const char* shirt : {"coral", "mint", "sky", "lilac", "butter", "rose", "leaf"}) {
            // Compares pointers, which works because loading a material by name gives the same
            // shared object that the renderer holds.
            listed = listed || sleeve == engine::Material::Load(std::string("character-shirt-") + shirt);
        }
        EXPECT_TRUE(listed) << "a sleeve wears one of the listed shirts";
        const auto material = [&passer](const char* path) {
            return passer.GetSceneObject().Find(path)->GetComponent<engine::MeshRenderer>()->SharedMaterial();
        };
        // Also a pointer comparison: parts that belong together must share one material, since
        // separate random picks could differ between sleeve and body.
        EXPECT_EQ(sleeve, material("Rig/Body")) << "sleeves and body are one shirt";
        EXPECT_EQ(material("Rig/LegL/Mesh"), material("Rig/LegR/Mesh")) << "both legs are one pair of trousers";
        EXPECT_EQ(material("Rig/ArmL/Hand/Mesh"), material("Rig/Head/Mesh")) << "hands and face are one skin";
        // Removes this seed's copy so that copies don't pile up in the scene over the loop.
        engine::SceneObject::Destroy(passer.GetSceneObject());
    }
    // Seven shirts are listed and twelve looks drawn; requiring only three leaves room for repeats
    // while still catching a look that never changes.
    EXPECT_GE(shirts.size(), 3u) << "shirts vary between passers-by";
}

TEST_F(CharactersLibraryContent, ACopyWalksAndStaysThroughItsAnimator) {
    PredefinedCustomerController& chloe = library->GetPredefinedCustomer("chloe")->Instantiate(nullptr);
    engine::Animator* animator = chloe.Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetInteger(CustomerController::IdleMaxParameter), 3);
    // The same six units that the render test expects a person to measure on screen.
    EXPECT_DOUBLE_EQ(chloe.AgentHeight(), 6.0);
    chloe.Walk(true);
    EXPECT_TRUE(animator->GetBool(CustomerController::WalkParameter));
    // No frame runs between Walk and this check, so the call itself has to put the animator into
    // the walk state.
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(CustomerController::WalkState));
    chloe.Stay();
    // Only the parameter and the controller's own flag are checked after Stay; the animator's
    // state isn't, as no frame has run for a transition.
    EXPECT_FALSE(animator->GetBool(CustomerController::WalkParameter));
    EXPECT_FALSE(chloe.IsWalking());
}

} // namespace
} // namespace stowly
