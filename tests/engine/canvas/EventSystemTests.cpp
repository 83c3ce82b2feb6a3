/*
 * Checks which object receives a pointer event, in what order events arrive and when a press
 * becomes a click or a drag. Recorder components append "name:Event" lines to one shared log, and
 * the tests inject touches, run frames and compare the log with the expected sequence. Small fakes
 * stand in for a raycast filter and for a world raycaster, so hit decisions can be tested without
 * physics. A test usually runs a frame after building its objects and before the first touch, so
 * that the new graphics are in place to be hit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/IWorldRaycaster.h"
#include "engine/canvas/PointerHandlers.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

// The log is a function-local static shared by all recorders, so its lines keep the order of
// events across objects. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// Notes every pointer event it gets as "name:Event".
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    void HandlePointerDown(PointerEventData&) override { Note("Down"); }
    void HandlePointerUp(PointerEventData&) override { Note("Up"); }
    // The click count is part of the entry, so a double tap reads "Click2" and can be told from
    // two separate clicks.
    void HandlePointerClick(PointerEventData& data) override { Note("Click" + std::to_string(data.clickCount)); }
    void HandleBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void HandleDrag(PointerEventData&) override { Note("Drag"); }
    void HandleEndDrag(PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const std::string& event) { Log().push_back(GetSceneObject().Name() + ":" + event); }
};

/// Accepts hits only in the left half of its rectangle.
class LeftHalfOnly final : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const Vector2& point, const ICanvasCamera*) const override {
        // Compares the screen point with the object's pivot position. That marks the middle only
        // while the pivot is centred and canvas positions equal screen pixels, as they do in these
        // tests.
        return point.x < GetTransform().Position().x;
    }
};

/// A world object at a fixed distance under every point.
class FakeWorldRaycaster final : public Component, public IWorldRaycaster {
public:
    const Lifetime& RaycasterLifetime() const override { return GetLifetime(); }
    // Adds a hit whatever the point is, so the object seems to lie behind the whole screen.
    // Results are appended, which keeps hits that are already in the list.
    void Raycast(const Vector2& point, std::vector<RaycastResult>& results) override {
        RaycastResult hit;
        hit.object = Ref<SceneObject>(GetSceneObject());
        hit.layer = RaycastLayer::World;
        hit.distance = 5.0f;
        hit.screenPosition = point;
        results.push_back(hit);
    }
};

class EventSystemTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Lines left over from an earlier test would otherwise show up in the first comparison.
        Log().clear();
    }

    Image& Target(SceneObject& parent, std::string name, Vector2 center, Vector2 size) {
        Image& image = AddImage(parent, std::move(name), center, size);
        image.GetSceneObject().AddComponent<Recorder>();
        return image;
    }

    // Returns the lines and empties the log in one step, so the next comparison sees only what
    // happened since this call.
    static std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }
};

TEST_F(EventSystemTest, TopmostGraphicGetsThePressAndEventsBubbleToTheFirstHandler) {
    Target(*canvasObject, "Back", {500, 500}, {400, 400});
    Image& front = AddImage(*canvasObject, "Front", {500, 500}, {100, 100});
    // The label lies in the middle of Front, exactly under the first tap, so it is the graphic
    // that gets hit.
    AddImage(front.GetSceneObject(), "Label", {50, 50}, {40, 40}); // no handler: bubbles to Front
    front.GetSceneObject().AddComponent<Recorder>();
    Frame();
    Tap(500, 500);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Front:Down", "Front:Up", "Front:Click1"}));
    // Back spans 300 to 700 and Front 450 to 550 on both axes, so this point touches Back alone.
    Tap(350, 350);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Back:Down", "Back:Up", "Back:Click1"}));
}

TEST_F(EventSystemTest, AGraphicDestroyedBeforeTheNextRebuildIsNoLongerHit) {
    Target(*canvasObject, "Back", {500, 500}, {400, 400});
    Image& front = Target(*canvasObject, "Front", {500, 500}, {100, 100});
    Frame();
    SceneObject::Destroy(front.GetSceneObject());
    Frame(); // gone at the end of this frame; the next touch is seen before the draw list is rebuilt
    Tap(500, 500);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Back:Down", "Back:Up", "Back:Click1"}));
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasWinsOverALaterOne) {
    SceneObject& otherObject = scene->CreateObject("Other");
    // The other canvas is created later but sorted lower. The order number has to win over the
    // order of creation for Mine to get the tap.
    otherObject.AddComponent<Canvas>().SetSortingOrder(-1);
    Target(*canvasObject, "Mine", {500, 500}, {100, 100});
    Target(otherObject, "Theirs", {500, 500}, {100, 100});
    Frame();
    Tap(500, 500);
    EXPECT_EQ(TakeLog().front(), "Mine:Down");
}

TEST_F(EventSystemTest, QuickSecondTapCountsTwoClicksAndASlowOneStartsOver) {
    Target(*canvasObject, "Box", {500, 500}, {100, 100});
    Frame();
    Tap(500, 500);
    Tap(500, 500);
    // Lets enough time pass for the click count to start again at 1.
    Frame(30);
    Tap(500, 500);
    std::vector<std::string> clicks;
    // Down and Up lines are dropped, since this test is about the click counts alone.
    for (const std::string& line : TakeLog()) {
        if (line.find("Click") != std::string::npos) {
            clicks.push_back(line);
        }
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"Box:Click1", "Box:Click2", "Box:Click1"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndThenNoClickFollows) {
    Target(*canvasObject, "Box", {500, 500}, {200, 200});
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Down, 500, 500);
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Move, 505, 500); // within the threshold
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box:Down"}));
    // This is 30 units from the press and past the threshold. BeginDrag and the first Drag come
    // from this one move, the second Drag from the next.
    InputDevices::InjectTouch(0, TouchAction::Move, 530, 500);
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Move, 540, 500);
    Frame();
    // The finger lifts at 540, still inside the box, which ends at 600. The missing click is
    // therefore due to the drag and not to a release outside.
    InputDevices::InjectTouch(0, TouchAction::Up, 540, 500);
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box:BeginDrag", "Box:Drag", "Box:Drag", "Box:Up", "Box:EndDrag"}));
}

TEST_F(EventSystemTest, RaycastFilterAndGroupsDecideWhatAPointerCanHit) {
    Target(*canvasObject, "Back", {500, 500}, {400, 400});
    Image& front = Target(*canvasObject, "Front", {500, 500}, {200, 200});
    front.GetSceneObject().AddComponent<LeftHalfOnly>();
    Frame();
    Tap(450, 500);
    EXPECT_EQ(TakeLog().front(), "Front:Down");
    // The filter rejects the right half of Front, and the pointer then falls through to Back
    // instead of being lost.
    Tap(550, 500);
    EXPECT_EQ(TakeLog().front(), "Back:Down");

    // An invisible full-screen panel still blocks, until its group lets pointers through.
    Image& shade = AddImage(*canvasObject, "Shade", {540, 960}, {1080, 1920});
    shade.SetColor(Color::Clear());
    CanvasGroup& group = shade.GetSceneObject().AddComponent<CanvasGroup>();
    Frame();
    Tap(450, 500);
    // Shade has no handler of its own, yet it takes the hit, so nothing below it hears about the
    // tap.
    EXPECT_TRUE(TakeLog().empty());
    group.SetBlocksRaycasts(false);
    Tap(450, 500);
    EXPECT_EQ(TakeLog().front(), "Front:Down");
}

TEST_F(EventSystemTest, ButtonClicksWhileTimeStandsStillAndNotWhenGroupDisablesIt) {
    Image& image = AddImage(*canvasObject, "Play", {500, 500}, {200, 120});
    Button& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe(button, [&clicks] { ++clicks; });
    Time::SetTimeScale(0.0f);
    Frame();
    InputDevices::InjectTouch(0, TouchAction::Down, 500, 500);
    // Ten frames with the finger held down give the colour fade time to finish before the tint is
    // compared.
    Frame(10);
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(image.Tint(), button.Colors().pressedColor); // the fade ran on unscaled time
    InputDevices::InjectTouch(0, TouchAction::Up, 500, 500);
    Frame();
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas, not on the button, so this also shows that the setting reaches
    // descendants.
    canvasObject->AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(500, 500);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, WorldObjectsGetPointersWhereNoInterfaceCovers) {
    SceneObject& crate = scene->CreateObject("Crate");
    FakeWorldRaycaster& raycaster = crate.AddComponent<FakeWorldRaycaster>();
    crate.AddComponent<Recorder>();
    // Registered by hand because the fake does not register itself. The matching removal at the
    // end keeps the event system from holding on to an object of this test.
    EventSystem::AddWorldRaycaster(raycaster);
    Target(*canvasObject, "Hud", {100, 100}, {100, 100});
    Frame();
    Tap(800, 800);
    EXPECT_EQ(TakeLog().front(), "Crate:Down");
    // The fake reports the crate here as well, so Hud receives the press because the interface
    // goes before the world.
    Tap(100, 100);
    EXPECT_EQ(TakeLog().front(), "Hud:Down");
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverInterface());
    EventSystem::RemoveWorldRaycaster(raycaster);
}

} // namespace
} // namespace engine
