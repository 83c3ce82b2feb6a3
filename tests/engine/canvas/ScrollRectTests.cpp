#include <gtest/gtest.h>

#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/ScrollRect.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class ScrollRectTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Image& viewport = AddImage(*canvasObject, "List", {540, 960}, {400, 600});
        viewport.GetSceneObject().AddComponent<RectMask2D>();
        scroll = &viewport.GetSceneObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // Content as wide as the view, three times as tall, its top at the view's top.
        content = &AddRect(viewport.GetSceneObject(), "Content", {0, 1}, {1, 1}, {}, {0, 1800});
        content->SetPivot({0.5f, 1.0f});
        scroll->SetContent(content);
        Frame();
    }

    void Drag(Vector2 from, Vector2 to, int steps) {
        InputDevices::InjectTouch(0, TouchAction::Down, from.x, from.y);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            const Vector2 at = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            InputDevices::InjectTouch(0, TouchAction::Move, at.x, at.y);
            Frame();
        }
        InputDevices::InjectTouch(0, TouchAction::Up, to.x, to.y);
        Frame();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingPastTheTopStretchesAndSpringsBackAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    Drag({540, 900}, {540, 700}, 4); // pulls the content down, past its top edge
    const float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f); // elastic: it gives less than the finger moved
    Frame(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, AFlingCoastsAndSlowsDownInsideTheContent) {
    // Pushes the content up at 100 units a frame; the drag starts at the first step, past the threshold, so the
    // finger carries it 200 units and the release frame already coasts on.
    Drag({540, 700}, {540, 1000}, 3);
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 200.0f);
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    Frame(10);
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    EXPECT_GT(scroll->NormalizedPosition().y, 0.0f);
    EXPECT_LT(scroll->NormalizedPosition().y, 1.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 1200.0f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f);
}

} // namespace
} // namespace engine
