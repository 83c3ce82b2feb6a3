/*
 * Checks how a scroll view's content snaps to grid columns: counting columns, turning positions
 * into cells, jumping or easing to a cell, overshooting at the ends and settling after a drag.
 * Build lays out the view and hands scroll view and grid to the snapping component, which the
 * tests then call directly. Expected positions follow from the column formula below, so the
 * content moves left as the index grows.
 */
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/controls/ScrollRectGridSnapping.h"

namespace quillora::ui {
namespace {

// A viewport 500 wide over a row of cells 100 wide with 10 between them: column i is centred at x = 200 - 110 i.
class GridSnappingTest : public testing::UiFixture {
protected:
    // A width of 1090 holds ten columns, 10 * 100 + 9 * 10, with indices 0 to 9. A second call
    // builds another view, and the members then point to the new one.
    void Build(float contentWidth) {
        auto& view = AddRect(*canvasObject, "View", {540, 960}, {500, 300});
        scroll = &view.GetSceneObject().AddComponent<engine::ScrollRect>();
        scroll->SetMovementType(engine::MovementType::Unrestricted); // the snapping alone moves it
        auto& viewport = AddRect(view.GetSceneObject(), "Viewport", {250, 150}, {500, 300});
        content = &AddRect(viewport.GetSceneObject(), "Content", {0, 0}, {contentWidth, 300});
        grid = &content->GetSceneObject().AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 300});
        grid->SetSpacing({10, 0});
        scroll->SetViewport(&viewport);
        scroll->SetContent(content);
        snapping = &view.GetSceneObject().AddComponent<ScrollRectGridSnapping>();
        // Setup comes first because the dimensions are worked out from the grid it hands over;
        // that grid already has its cell size, spacing and content width.
        snapping->Setup(scroll, grid);
        snapping->UpdateGridDimensions();
        Frame();
    }

    // Null until Build runs; the scene objects own what these point to.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    ScrollRectGridSnapping* snapping = nullptr;
};

TEST_F(GridSnappingTest, ALastColumnCountsWhenACellFitsWithoutItsSpacing) {
    // Four cells need 4 * 100 + 3 * 10 = 430, as the last one needs no spacing after it. At 420
    // the fourth no longer fits.
    Build(430);
    EXPECT_EQ(snapping->CalculateGridDimensions(), (engine::Vector2Int{4, 1}));
    Build(420);
    EXPECT_EQ(snapping->CalculateGridDimensions(), (engine::Vector2Int{3, 1}));
}

TEST_F(GridSnappingTest, CellIndicesRoundHalvesToTheEvenColumn) {
    Build(1090);
    EXPECT_EQ(snapping->GetCellIndex({200 - 110 * 3, 0}), (engine::Vector2Int{3, 0}));
    // x = -75 lies midway between column 2 at -20 and column 3 at -130, and the tie goes to the
    // even 2. The 3.4 below rounds to 3, so its nearest position is x = -130.
    EXPECT_EQ(snapping->GetCellIndex({200 - 110 * 2.5f, 0}), (engine::Vector2Int{2, 0}));
    EXPECT_EQ(snapping->GetNearestContentPosition({200 - 110 * 3.4f, 0}), (engine::Vector2{200 - 110 * 3, 0}));
}

TEST_F(GridSnappingTest, SnapToCellWithoutAnimationCentresTheCellAtOnce) {
    Build(1090);
    // Column 0 is centred when the content stands at half the viewport less half a cell, 250 - 50
    // = 200.
    EXPECT_EQ(snapping->SnapToCell({0, 0}, false), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(snapping->ContentPosition(), (engine::Vector2{200, 0}));
    EXPECT_FALSE(snapping->IsSnapping());
}

TEST_F(GridSnappingTest, AnimatedSnapEasesOutAndEndsExactlyAfterHalfASecond) {
    Build(1090);
    snapping->SnapToCell({0, 0}, false);
    Frame();
    int changes = 0;
    // Subscribed after the jump to column 0 and its frame, so that the count covers the animation
    // alone.
    snapping->ContentPositionChanged.Subscribe(*snapping, [&changes] { ++changes; });
    snapping->SnapToCell({2, 0}, true);
    Frame(6); // a fifth of the way in time is 1 - 2^-2 of the way in distance
    // Three quarters of the 220 units from column 0 to column 2 are 165, which puts x near 35.
    EXPECT_NEAR(snapping->ContentPosition().x, 200 - 220 * 0.75f, 1.0f);
    Frame(24);
    EXPECT_EQ(snapping->ContentPosition(), (engine::Vector2{200 - 220, 0}));
    EXPECT_FALSE(snapping->IsSnapping());
    const int moved = changes;
    Frame(5);
    EXPECT_EQ(changes, moved); // no news while the content rests
    // More than 20 reports over 30 frames show that the content moved in steps and not in one
    // jump.
    EXPECT_GT(moved, 20);
}

TEST_F(GridSnappingTest, AnIndexPastEitherEndOvershootsByFiftyAndStaysThere) {
    Build(1090);
    // The returned index is held to the grid, while the content goes 50 beyond that cell: 200 + 50
    // = 250 here, and 200 - 990 - 50 = -840 past the right end.
    EXPECT_EQ(snapping->SnapToCell({-3, 0}, true), (engine::Vector2Int{0, 0}));
    // Twice the length of the animation, so a return from the overshoot would show.
    Frame(60);
    EXPECT_EQ(snapping->ContentPosition(), (engine::Vector2{250, 0}));
    EXPECT_EQ(snapping->SnapToCell({99, 0}, false), (engine::Vector2Int{9, 0}));
    EXPECT_EQ(snapping->ContentPosition(), (engine::Vector2{200 - 990 - 50, 0}));
}

TEST_F(GridSnappingTest, AGridWithoutCellsAnswersMinusOneAndDoesNotMove) {
    Build(1090);
    // Without cell width and spacing the column pitch is 0, which no position can be divided by;
    // the dimensions are then taken again, as the grid changed after Build.
    grid->SetCellSize({0, 300});
    grid->SetSpacing({0, 0});
    snapping->UpdateGridDimensions();
    EXPECT_EQ(snapping->GridDimensions(), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(snapping->SnapToCell({1, 0}, false), (engine::Vector2Int{-1, -1}));
    EXPECT_EQ(snapping->GetCellIndex({0, 0}), (engine::Vector2Int{-1, -1}));
}

TEST_F(GridSnappingTest, AFlingFarPastTheLastColumnComesToRestOnIt) {
    Build(1090);
    snapping->SnapToCell({0, 0}, false);
    engine::PointerEventData data;
    data.position = {540, 960};
    snapping->HandleBeginDrag(data);
    data.position = {500, 960};
    snapping->HandleDrag(data);
    // The end event alone lies 2500 further left, while the whole row spans just 990 from first to
    // last centre.
    data.position = {-2000, 960}; // carried five times: far beyond the row's end
    snapping->HandleEndDrag(data);
    Frame(40);
    EXPECT_EQ(snapping->GetCellIndex(snapping->ContentPosition()), (engine::Vector2Int{9, 0}));
}

TEST_F(GridSnappingTest, AReleaseWithoutMovementSettlesOnTheNearestCell) {
    Build(1090);
    // x = 57 lies between column 1 at 90 and column 2 at -20. Begin and end share one pointer
    // position, so no fling is added and the nearer column 1 wins.
    snapping->SetContentPosition({200 - 110 * 1.3f, 0});
    engine::PointerEventData data;
    data.position = {540, 960};
    snapping->HandleBeginDrag(data);
    snapping->HandleEndDrag(data);
    Frame(40);
    EXPECT_EQ(snapping->ContentPosition(), (engine::Vector2{200 - 110, 0}));
}

TEST_F(GridSnappingTest, TheScrollViewLosesItsOwnInertia) {
    Build(1090);
    // Inertia would go on moving the content after a release and work against the snap.
    EXPECT_FALSE(scroll->Inertia());
}

} // namespace
} // namespace quillora::ui
