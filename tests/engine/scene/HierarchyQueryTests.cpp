/*
 * Checks how component and path lookups walk a tree of scene objects, using the small room
 * sketched above the fixture. SetUp builds that room for each test and switches Shelf off last, so
 * Shelf and Book stand for the inactive objects in the searches. Recorder labels are gathered into
 * lists and compared whole, which checks the order of the matches as well as their number.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "tests/engine/scene/HookRecorder.h"

namespace engine {
namespace {

using testing::AddRecorder;
using testing::Recorder;

// Does not derive from Component, so a search for it has to match by interface rather than by
// component class.
struct IClickable {
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};

class Button final : public Component, public IClickable {
public:
    int Clicks() const override { return 1; }
};

std::vector<std::string> Labels(const std::vector<Recorder*>& found) {
    std::vector<std::string> labels;
    for (const Recorder* recorder : found) {
        labels.push_back(recorder->label);
    }
    return labels;
}

// Room
//   Shelf (inactive)  [shelf]
//     Book            [book]
//   Box               [box]
//     Lid             [lid]
//   Lamp              [lamp1, lamp2], Button
class HierarchyQuery : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &Scenes::Create("Queries");
        room = &scene->CreateObject("Room");
        SceneObject& shelf = room->CreateChild("Shelf");
        AddRecorder(shelf, "shelf");
        AddRecorder(shelf.CreateChild("Book"), "book");
        SceneObject& box = room->CreateChild("Box");
        AddRecorder(box, "box");
        AddRecorder(box.CreateChild("Lid"), "lid");
        lamp = &room->CreateChild("Lamp");
        // Two recorders on one object must come back in the order they were added.
        AddRecorder(*lamp, "lamp1");
        AddRecorder(*lamp, "lamp2");
        lamp->AddComponent<Button>();
        shelf.SetActive(false);
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        testing::RunFrame();
    }

    Scene* scene = nullptr;
    SceneObject* room = nullptr;
    SceneObject* lamp = nullptr;
};

TEST_F(HierarchyQuery, ChildrenQueriesGoDepthFirstInSiblingOrder) {
    std::vector<Recorder*> found;
    room->GetComponentsInChildren(found);
    EXPECT_EQ(Labels(found), (std::vector<std::string>{"box", "lid", "lamp1", "lamp2"}));
    found.clear();
    room->GetComponentsInChildren(found, true);
    EXPECT_EQ(Labels(found), (std::vector<std::string>{"shelf", "book", "box", "lid", "lamp1", "lamp2"}));
    EXPECT_EQ(room->GetComponentInChildren<Recorder>()->label, "box");
    EXPECT_EQ(room->GetComponentInChildren<Recorder>(true)->label, "shelf");

    found.clear();
    scene->FindComponents(found);
    // Six recorders exist; the two on Shelf and Book are inactive, which leaves four.
    EXPECT_EQ(found.size(), 4u);
    EXPECT_EQ(scene->FindComponent<Recorder>(true)->label, "shelf");
}

TEST_F(HierarchyQuery, ParentQueriesSkipInactiveAncestorsUnlessAsked) {
    SceneObject& book = *room->Find("Shelf/Book");
    // Book itself was never switched off, but Shelf above it was, so Book counts as inactive too.
    // Room has no Recorder, so nothing is left to find.
    EXPECT_EQ(book.GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(book.GetComponentInParent<Recorder>(true)->label, "book");
    SceneObject& lid = *room->Find("Box/Lid");
    // The search starts at the component's own object, so Lid is found before Box.
    EXPECT_EQ(lid.GetComponent<Recorder>()->GetComponentInParent<Recorder>()->label, "lid");
}

TEST_F(HierarchyQuery, InterfacesAndFinalClassesAreFound) {
    EXPECT_NE(lamp->GetComponent<Button>(), nullptr);
    // A failed ASSERT ends the test here, so the next line cannot dereference null.
    ASSERT_NE(room->GetComponentInChildren<IClickable>(), nullptr);
    EXPECT_EQ(room->GetComponentInChildren<IClickable>()->Clicks(), 1);
    std::vector<Recorder*> onLamp;
    lamp->GetComponents(onLamp);
    EXPECT_EQ(Labels(onLamp), (std::vector<std::string>{"lamp1", "lamp2"}));
}

TEST_F(HierarchyQuery, PathsAndSiblingOrder) {
    SceneObject* book = scene->Find("Room/Shelf/Book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Path(), "Room/Shelf/Book");
    EXPECT_EQ(scene->Find("Room"), room);
    EXPECT_EQ(room->Find(""), room);
    EXPECT_EQ(scene->Find("Room/Nothing"), nullptr);
    // A trailing slash is not ignored: without it this path would find Shelf.
    EXPECT_EQ(scene->Find("Room/Shelf/"), nullptr);

    lamp->SetAsFirstSibling();
    EXPECT_EQ(room->Child(0).Name(), "Lamp");
    EXPECT_EQ(room->Child(1).Name(), "Shelf");
    // With Lamp moved to the front the order is Lamp, Shelf, Box.
    EXPECT_EQ(room->Find("Box")->SiblingIndex(), 2u);
    // A sibling index past the end is clamped: 99 puts Shelf last, giving Lamp, Box, Shelf. Child
    // does not clamp, so index 3 throws when there are three children.
    room->Find("Shelf")->SetSiblingIndex(99);
    EXPECT_EQ(room->Child(2).Name(), "Shelf");
    EXPECT_THROW(room->Child(3), ArgumentOutOfRangeError);
}

} // namespace
} // namespace engine
