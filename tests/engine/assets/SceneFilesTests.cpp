/*
 * Builds scenes and templates from JSON, both from fixture files and from text held in the tests,
 * and checks the object trees, component fields and references that come out. Two small components
 * carry the described fields that content fills in; SetUp registers them by name, since the JSON
 * picks a component by its type string. Broken content goes through ErrorOf, which turns the
 * thrown ContentError into a string that the parameterized test compares in full.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/ObjectPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace engine {
namespace {

class TestShelf final : public Component {
public:
    int _rows = 1;
    Ref<SceneObject> _door;
    // Left out of Describe, so it isn't a content field; it counts the runs of HandleCreated.
    int created = 0;
    static void Describe(TypeBuilder<TestShelf>& type) {
        type.Field("_rows", &TestShelf::_rows);
        type.Field("_door", &TestShelf::_door);
    }

protected:
    void HandleCreated() override { ++created; }
};

// Holds the two other kinds of reference under test, to a component and to a Transform, next to
// the shelf's reference to a whole object.
class TestLamp final : public Component {
public:
    float _fadeTime = 0.25f;
    Ref<TestShelf> _shelf;
    Ref<Transform> _anchor;
    static void Describe(TypeBuilder<TestLamp>& type) {
        type.Field("_fadeTime", &TestLamp::_fadeTime);
        type.Field("_shelf", &TestLamp::_shelf);
        type.Field("_anchor", &TestLamp::_anchor);
    }
};

class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::UseFixtureAssets();
        Types::Register<TestShelf>("Test.Shelf");
        Types::Register<TestLamp>("Test.Lamp");
        SceneFiles::Install();
    }

    /// The message of the error that building `text` as a scene file throws.
    static std::string ErrorOf(const std::string& text) {
        // The name given here becomes the file part of the messages that the cases expect; the
        // content itself comes from the text.
        const auto file = ContentFile::Parse("scenes/Bad.json", text);
        try {
            SceneBuilder::FillScene(Scenes::Create("Bad"), *file);
        } catch (const ContentError& error) {
            return error.what();
        }
        // Content that builds without complaint gives this text, which matches none of the
        // expected messages.
        return "no error";
    }
};

TEST_F(SceneFilesTest, SceneFileBuildsTemplatesWithOverridesAndReferencesByPath) {
    Scene& scene = Scenes::LoadAdditive("Room");

    SceneObject* room = scene.Find("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(room->GetTransform().LocalScale(), Vector3(2, 2, 2));
    // A quarter turn about y has the quaternion component sin(45 degrees) = 0.7071, which is
    // rounded, hence the tolerance.
    EXPECT_NEAR(room->GetTransform().LocalRotation().y, 0.70710677f, 1e-6f);

    SceneObject* bookcase = scene.Find("Room/Bookcase");
    ASSERT_NE(bookcase, nullptr);
    EXPECT_EQ(bookcase->Tag(), "Furniture");
    EXPECT_EQ(bookcase->GetTransform().LocalPosition(), Vector3(4, 0, 0)) << "the instance's pose wins";
    ASSERT_NE(scene.Find("Room/Bookcase/Books"), nullptr) << "instances may add children";

    auto* upper = scene.Find("Room/Bookcase/Shelf")->GetComponent<TestShelf>();
    auto* lower = scene.Find("Room/Bookcase/LowShelf")->GetComponent<TestShelf>();
    // The member's own default is 1, so neither this 4 nor the 2 below can be a field that was
    // left unset.
    EXPECT_EQ(upper->_rows, 4) << "the scene's override";
    EXPECT_EQ(lower->_rows, 2) << "the template's value";
    // The two shelves refer to different doors, each to the one beneath it, so the reference is
    // resolved per copy and not shared.
    EXPECT_EQ(upper->_door.Get(), scene.Find("Room/Bookcase/Shelf/Door")) << "template paths start at its root";
    EXPECT_EQ(lower->_door.Get(), scene.Find("Room/Bookcase/LowShelf/Door"));
    EXPECT_FALSE(scene.Find("Room/Bookcase/LowShelf")->ActiveSelf());
    EXPECT_EQ(scene.Find("Room/Bookcase/Shelf/Door")->Layer(), 3);

    SceneObject* lowDoor = scene.Find("Room/Bookcase/LowShelf/Door");
    EXPECT_FALSE(lowDoor->ActiveSelf());
    ASSERT_NE(lowDoor->GetComponent<TestShelf>(), nullptr);
    EXPECT_FALSE(lowDoor->GetComponent<TestShelf>()->Enabled());

    auto* caseLamp = bookcase->GetComponent<TestLamp>();
    EXPECT_EQ(caseLamp->_shelf.Get(), upper);
    EXPECT_EQ(caseLamp->_anchor.Get(), &bookcase->GetTransform());
    auto* lamp = scene.Find("Room/Lamp")->GetComponent<TestLamp>();
    EXPECT_EQ(lamp->_fadeTime, 0.5f);
    EXPECT_EQ(lamp->_shelf.Get(), upper) << "scene paths start at the file's roots";
    EXPECT_EQ(lamp->_anchor.Get(), &scene.Find("Sky")->GetTransform());
}

TEST_F(SceneFilesTest, ReferencesAreWrittenAsPathsFromTheRoot) {
    Scene& scene = Scenes::LoadAdditive("Room");
    ObjectPaths paths(scene);
    const nlohmann::json written = Json::Write(*scene.Find("Room/Lamp")->GetComponent<TestLamp>(), &paths);
    // A component reference carries its registered type name after a colon, while the Transform
    // below is written as the bare object path.
    EXPECT_EQ(written["_shelf"], "Room/Bookcase/Shelf:Test.Shelf");
    EXPECT_EQ(written["_anchor"], "Sky");
}

struct BadSceneCase {
    const char* name;
    const char* text;
    const char* message;
};

// Derives from the scene fixture to reuse its SetUp and ErrorOf for each parameter.
class SceneFileErrorTest : public SceneFilesTest, public ::testing::WithParamInterface<BadSceneCase> {};

TEST_P(SceneFileErrorTest, ErrorNamesFileLineAndPlace) {
    EXPECT_EQ(ErrorOf(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorTest,
    ::testing::Values(
        BadSceneCase{"UnknownType", "{\"objects\": [\n{\"name\": \"A\", \"components\": [\n{\"type\": \"Nope\"}]}]}",
                     "scenes/Bad.json:3: A: unknown component type \"Nope\""},
        BadSceneCase{"UnknownField",
                     "{\"objects\": [{\"name\": \"A\", \"children\": [{\"name\": \"B\",\n\"components\": [{\"type\": "
                     "\"Test.Shelf\",\n \"_rowz\": 3}]}]}]}",
                     "scenes/Bad.json:3: A/B: Test.Shelf: unknown field \"_rowz\""},
        BadSceneCase{"WrongValue",
                     "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Test.Shelf\", \"_rows\": "
                     "\"x\"}]}]}",
                     "scenes/Bad.json:1: A: Test.Shelf._rows: expected a whole number, found a string"},
        BadSceneCase{"MissingTemplate", "{\"objects\": [\n{\"name\": \"A\",\n \"template\": \"furniture/Sofa\"}]}",
                     "scenes/Bad.json:3: A: no template \"furniture/Sofa\""},
        BadSceneCase{"BadReferencePath",
                     "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Test.Shelf\",\n\"_door\": "
                     "\"A/Nowhere\"}]}]}",
                     "scenes/Bad.json:2: A: Test.Shelf._door: no object at \"A/Nowhere\""},
        BadSceneCase{"BadOverridePath",
                     "{\"objects\": [{\"template\": \"furniture/Shelf\", \"overrides\": {\n\"Lid\": {}}}]}",
                     "scenes/Bad.json:2: Shelf: no object \"Lid\" in the template"},
        BadSceneCase{"UnknownKey", "{\"objects\": [{\"name\": \"A\",\n\"colour\": 1}]}",
                     "scenes/Bad.json:2: A: unknown key \"colour\""},
        BadSceneCase{"LayerOutOfRange", "{\"objects\": [{\"name\": \"A\", \"layer\": 32}]}",
                     "scenes/Bad.json:1: A: layer: 32 is outside 0 to 31"},
        BadSceneCase{"UnknownLayerName", "{\"objects\": [{\"name\": \"A\", \"layer\": \"Attic\"}]}",
                     "scenes/Bad.json:1: A: layer: no layer is named \"Attic\""}),
    [](const ::testing::TestParamInfo<BadSceneCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFilesTest, ErrorInsideATemplateNamesTheTemplateFile) {
    const auto file = ContentFile::Parse("templates/Bad.json", "{\"name\": \"Root\", \"children\": [\n"
                                                               "{\"name\": \"Kid\", \"components\": [{\"type\": "
                                                               "\"Test.Shelf\", \"_door\": \"Gone\"}]}]}");
    // Makes a new, empty scene active, so that the root count below starts from zero and would
    // show the remains of a failed build.
    Scenes::SetActive(Scenes::Create("Runtime"));
    try {
        SceneBuilder::BuildTemplate(file, nullptr);
        FAIL() << "a broken template throws";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "templates/Bad.json:2: Root/Kid: Test.Shelf._door: no object at \"Gone\"");
    }
    EXPECT_EQ(Scenes::Active().RootCount(), 0u) << "a failed copy leaves nothing behind";
}

TEST_F(SceneFilesTest, MissingSceneFileIsAnError) {
    // A missing template comes back from Resources as null, but LoadAdditive returns a reference
    // and so has to throw.
    EXPECT_THROW(Scenes::LoadAdditive("NoSuchRoom"), ContentError);
}

TEST_F(SceneFilesTest, TemplateCopiedAtRunTimeRunsCreationHooksWithItsFieldsInPlace) {
    Scene& scene = Scenes::Create("Runtime");
    Scenes::SetActive(scene);
    SceneObject& parent = scene.CreateObject("Holder");
    const std::shared_ptr<const Template> shelf = Resources::LoadTemplate("furniture/Shelf");
    ASSERT_NE(shelf, nullptr);

    SceneObject& copy = shelf->Instantiate(&parent);

    EXPECT_EQ(copy.Parent(), &parent);
    auto* component = copy.GetComponent<TestShelf>();
    EXPECT_EQ(component->_rows, 2);
    EXPECT_EQ(component->_door.Get(), copy.Find("Door"));
    // Content doesn't set this counter, so 1 means the hook ran exactly once for this copy.
    EXPECT_EQ(component->created, 1);
}

} // namespace
} // namespace engine
