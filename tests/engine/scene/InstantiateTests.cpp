/*
 * Checks that instantiating a scene object copies its whole subtree, component fields included.
 * Hinge describes its fields to the type system and is registered in SetUp, while Unlisted is not,
 * which gives one type that can be copied and one that cannot. References to things inside the
 * copied tree must end up pointing at their copies, and references to things outside must stay as
 * they are.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/types/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Holds one field for each kind of reference a copy has to handle: to an object, to a transform,
// to another component, and a list that mixes inner and outer targets.
class Hinge final : public Component {
public:
    float _angle = 0;
    Ref<SceneObject> _leaf;       // inside the copied tree
    Ref<Transform> _pivot;        // inside
    Ref<Hinge> _partner;          // outside
    std::vector<Ref<Hinge>> _all; // one inside, one outside
    // Names the fields for the type system; the copy test relies on every one of them being
    // carried over.
    static void Describe(TypeBuilder<Hinge>& type) {
        type.Field("_angle", &Hinge::_angle);
        type.Field("_leaf", &Hinge::_leaf);
        type.Field("_pivot", &Hinge::_pivot);
        type.Field("_partner", &Hinge::_partner);
        type.Field("_all", &Hinge::_all);
    }
};

// Has no Describe and is never registered, so copying an object that carries it must fail.
class Unlisted final : public Component {};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override { Types::Register<Hinge>("Test.Hinge"); }
};

TEST_F(InstantiateTest, CopyRemapsReferencesIntoTheSubtreeAndKeepsThoseOutside) {
    Scene& scene = Scenes::Create("Copy");
    SceneObject& outside = scene.CreateObject("Wall");
    Hinge& partner = outside.AddComponent<Hinge>();
    SceneObject& door = scene.CreateObject("Door");
    door.SetLayer(4);
    door.SetTag("Door");
    door.GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject& leaf = door.CreateChild("Leaf");
    leaf.SetActive(false);
    // Adds the component through its runtime type instead of the template, which works because
    // SetUp has registered Hinge. The cast holds because the type asked for is Hinge itself.
    Hinge& hinge = static_cast<Hinge&>(door.AddComponent(*ComponentType::Of(TypeOf<Hinge>())));
    hinge._angle = 90;
    hinge._leaf = &leaf;
    hinge._pivot = &leaf.GetTransform();
    hinge._partner = &partner;
    // The first entry refers to the component that owns the list, so in the copy it must refer to
    // the copied Hinge.
    hinge._all = {&hinge, &partner};

    SceneObject& copy = SceneObject::Instantiate(door);

    EXPECT_NE(&copy, &door);
    EXPECT_EQ(copy.Name(), "Door");
    EXPECT_EQ(copy.Layer(), 4);
    EXPECT_EQ(copy.Tag(), "Door");
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    SceneObject* leafCopy = copy.Find("Leaf");
    ASSERT_NE(leafCopy, nullptr);
    EXPECT_FALSE(leafCopy->ActiveSelf());
    auto* copied = copy.GetComponent<Hinge>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->_angle, 90);
    // Pointing at the original leaf here would tie the two doors together: moving one leaf would
    // move the other's.
    EXPECT_EQ(copied->_leaf.Get(), leafCopy);
    EXPECT_EQ(copied->_pivot.Get(), &leafCopy->GetTransform());
    EXPECT_EQ(copied->_partner.Get(), &partner);
    ASSERT_EQ(copied->_all.size(), 2u);
    EXPECT_EQ(copied->_all[0].Get(), copied);
    EXPECT_EQ(copied->_all[1].Get(), &partner);
    EXPECT_EQ(hinge._leaf.Get(), &leaf) << "the original is untouched";
}

TEST_F(InstantiateTest, CopyUnderAParentGoesThere) {
    Scene& scene = Scenes::Create("Copy");
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& original = scene.CreateObject("Box");
    SceneObject& copy = SceneObject::Instantiate(original, &holder);
    EXPECT_EQ(copy.Parent(), &holder);
}

TEST_F(InstantiateTest, ComponentOfAnUnregisteredTypeCannotBeCopied) {
    Scene& scene = Scenes::Create("Copy");
    SceneObject& original = scene.CreateObject("Odd");
    // The component sits on a child, so the refusal must cover the whole subtree and not just its
    // top object.
    original.CreateChild("Inner").AddComponent<Unlisted>();
    // Counted after the original was created, so a half-made copy left at the root would show up
    // as one more.
    const std::size_t roots = scene.RootCount();
    EXPECT_THROW(SceneObject::Instantiate(original), NotSupportedError);
    EXPECT_EQ(scene.RootCount(), roots) << "nothing is left behind";
}

} // namespace
} // namespace engine
