/*
 * Checks how CanvasScaler turns a screen size into the canvas scale, and how that scale maps
 * canvas units onto pixels. The tests add a scaler to the fixture's canvas, set the screen size
 * and run a frame before they read the scale and the canvas rectangle. The expected numbers rest
 * on a reference of 1080 x 1920, which the tests do not set themselves, so a different default
 * would break them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

using CanvasScalerTest = CanvasFixture;

struct ScreenCase {
    int width, height;
    float match;
    float scale;
};

TEST_F(CanvasScalerTest, ReferenceResolutionScalesToTheScreen) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    // At match 0.5 the two ratios blend as a geometric mean, not as an average: sqrt(0.7111 *
    // 0.5333) is about 0.6158, while the average would be 0.6222.
    const float tabletBlend = std::sqrt((768.0f / 1080.0f) * (1024.0f / 1920.0f));
    const ScreenCase cases[] = {
        {540, 960, 0.0f, 0.5f},      {540, 960, 1.0f, 0.5f},         {540, 1260, 0.0f, 0.5f},
        {540, 1260, 1.0f, 0.65625f}, {768, 1024, 0.5f, tabletBlend}, {768, 1024, 0.0f, 768.0f / 1080.0f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        scaler.SetMatchWidthOrHeight(c.match);
        Screen::SetSize(c.width, c.height);
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        const Rect rect = canvasObject->GetComponent<RectTransform>()->GetRect();
        // Canvas size times scale must give back the screen. At 540 x 1260 with match 1 the canvas
        // is about 822.9 units wide, and 822.9 * 0.65625 is 540.
        EXPECT_NEAR(rect.width * c.scale, static_cast<float>(c.width), 1e-3f);
        EXPECT_NEAR(rect.height * c.scale, static_cast<float>(c.height), 1e-3f);
    }
}

// Expand shows the whole reference rectangle on every screen, Shrink fills the screen with it; the match is unread.
TEST_F(CanvasScalerTest, ExpandAndShrinkFitTheWholeReferenceInsideOrAroundTheScreen) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    struct FitCase {
        ScreenMatchMode mode;
        int width, height;
        float scale;
    };
    // Expand takes the smaller of the width and height ratios, Shrink the larger. At 768 x 1024
    // these are 0.5333 and 0.7111, so the canvas becomes 1440 x 1920 or 1080 x 1440.
    const FitCase cases[] = {
        {ScreenMatchMode::Expand, 540, 960, 0.5f},
        {ScreenMatchMode::Expand, 540, 1260, 0.5f},
        {ScreenMatchMode::Expand, 768, 1024, 1024.0f / 1920},
        {ScreenMatchMode::Shrink, 540, 1260, 1260.0f / 1920},
        {ScreenMatchMode::Shrink, 768, 1024, 768.0f / 1080},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        scaler.SetScreenMatchMode(c.mode);
        Screen::SetSize(c.width, c.height);
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        const Rect rect = canvasObject->GetComponent<RectTransform>()->GetRect();
        if (c.mode == ScreenMatchMode::Expand) {
            EXPECT_GE(rect.width, 1080.0f - 1e-3f);
            EXPECT_GE(rect.height, 1920.0f - 1e-3f);
        } else {
            EXPECT_LE(rect.width, 1080.0f + 1e-3f);
            EXPECT_LE(rect.height, 1920.0f + 1e-3f);
        }
    }
}

TEST_F(CanvasScalerTest, OverlayCanvasMapsCanvasUnitsOntoScreenPixels) {
    canvasObject->AddComponent<CanvasScaler>();
    Screen::SetSize(540, 960);
    Frame();
    RectTransform& box = AddRect(*canvasObject, "Box", {1, 1}, {1, 1}, {-100, -100}, {200, 200});
    // The box's centre is 100 units in from the upper right, which at half scale is 50 pixels.
    const Vector3 center = box.GetTransform().Position();
    EXPECT_NEAR(center.x, 490.0f, 1e-3f);
    EXPECT_NEAR(center.y, 910.0f, 1e-3f);
    // At half scale the box is 100 pixels wide and ends at the right screen edge, so it spans x
    // from 440 to 540: 445 is inside, 435 outside.
    EXPECT_TRUE(RectTransform::ContainsScreenPoint(box, {445, 865}, nullptr));
    EXPECT_FALSE(RectTransform::ContainsScreenPoint(box, {435, 865}, nullptr));
}

} // namespace
} // namespace engine
