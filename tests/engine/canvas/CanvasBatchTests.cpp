/*
 * Builds small canvases, runs frames and inspects the resulting draw list: batch order, index
 * ranges, vertices, stencil depth and clip rectangles. CanvasBatchTest adds fake textures and
 * sprites to the shared fixture, so batches can be compared by texture address without a render
 * device. Changes to the scene show up in Drawn() after the next Frame(), which is why each test
 * alternates between the two. Build counters tell apart work on one graphic's mesh from work on
 * the whole canvas's batches.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ICanvasEmbeddedRenderer.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectMask2D.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tests/engine/canvas/FakeSprite.h"

namespace engine {
namespace {

using testing::CanvasFixture;
using testing::FakeSprite;
using testing::FakeTexture;

/// Stands in for a model renderer inside a canvas.
class FakeModel final : public Component, public ICanvasEmbeddedRenderer {
public:
    // Reports itself visible without needing a camera or a mesh, so the canvas gives it a batch of
    // its own.
    bool IsVisibleInCanvas() const override { return true; }
};

class CanvasBatchTest : public CanvasFixture {
protected:
    const CanvasDrawList& Drawn() const { return canvas->DrawList(); }

    // The textures are declared before the sprites that take them, because members are constructed
    // in declaration order. Two sprites share the atlas and the third has its own texture, which
    // gives the tests a pair that can merge and one that cannot.
    FakeTexture atlas{512, 512};
    FakeTexture other{64, 64};
    FakeSprite first{atlas, {0, 0, 32, 32}};
    FakeSprite second{atlas, {32, 0, 32, 32}};
    FakeSprite third{other, {0, 0, 64, 64}};
};

TEST_F(CanvasBatchTest, GraphicsSharingATextureShareABatchUnlessSomethingBetweenCoversThem) {
    AddImage(*canvasObject, "A", {100, 100}, {50, 50}).SetSprite(&first);
    AddImage(*canvasObject, "B", {200, 100}, {50, 50}).SetSprite(&second);
    AddImage(*canvasObject, "C", {300, 100}, {50, 50}).SetSprite(&third);
    Image& d = AddImage(*canvasObject, "D", {400, 100}, {50, 50});
    d.SetSprite(&first);
    Frame();
    // D lies clear of C, so it draws with A and B, and C after them: the same picture in two draws.
    ASSERT_EQ(Drawn().batches.size(), 2u);
    EXPECT_EQ(Drawn().batches[0].texture, &atlas);
    EXPECT_EQ(Drawn().batches[0].firstIndex, 0u);
    // Three quads of six indices each: A, B and D. C's range therefore starts at 18.
    EXPECT_EQ(Drawn().batches[0].indexCount, 18u);
    EXPECT_EQ(Drawn().batches[1].texture, &other);
    EXPECT_EQ(Drawn().batches[1].firstIndex, 18u);
    EXPECT_EQ(Drawn().vertices.size(), 16u);
    // D's triangles come right after B's and point at D's vertices (the last four).
    EXPECT_EQ(Drawn().indices[12], 12u);
    // Only the indices are reordered. Vertices keep the hierarchy order, four to an image, so C
    // still owns 8 to 11 although it is drawn last.
    EXPECT_EQ(Drawn().indices[18], 8u);
    // Vertices are in the canvas's space: A's lower-left corner at (75, 75) from the screen's lower left.
    EXPECT_TRUE(Vector3::Approximately(Drawn().vertices[0].position, {75 - 540, 75 - 960, 0}));

    // Over C, D must stay after it.
    d.GetRectTransform().SetAnchoredPosition({320, 110});
    Frame();
    ASSERT_EQ(Drawn().batches.size(), 3u);
    EXPECT_EQ(Drawn().batches[1].texture, &other);
    EXPECT_EQ(Drawn().batches[2].texture, &atlas);
    EXPECT_EQ(Drawn().batches[2].indexCount, 6u);
}

TEST_F(CanvasBatchTest, GroupAlphaFadesEverythingBelowIt) {
    // Anchors at opposite corners with no offset or extra size stretch the panel over the whole
    // canvas, so positions inside it equal canvas positions.
    RectTransform& panel = AddRect(*canvasObject, "Panel", {0, 0}, {1, 1}, {}, {});
    CanvasGroup& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    Image& image = AddImage(panel.GetSceneObject(), "Icon", {100, 100}, {50, 50});
    image.SetColor({1, 1, 1, 0.5f});
    group.SetAlpha(0.5f);
    Frame();
    EXPECT_EQ(Drawn().vertices[0].color.a, 64); // 0.5 x 0.5 of 255, rounded
    group.SetAlpha(1.0f);
    Frame();
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(Drawn().vertices[0].color.a, 128);
}

TEST_F(CanvasBatchTest, WhollyTransparentGraphicsAreNotDrawnButStillTakeHitsAndMasksStillStencil) {
    Image& surface = AddImage(*canvasObject, "Surface", {540, 960}, {1080, 1920});
    surface.SetColor({1, 1, 1, 0});
    RectTransform& panel = AddRect(*canvasObject, "Panel", {0, 0}, {1, 1}, {}, {});
    CanvasGroup& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    AddImage(panel.GetSceneObject(), "Faded", {100, 100}, {50, 50});
    group.SetAlpha(0.0f);
    Image& window = AddImage(*canvasObject, "Window", {500, 500}, {200, 200});
    window.SetColor({1, 1, 1, 0});
    window.GetSceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    Frame();
    // The mask's push and pop remain although its image has zero alpha. Surface and Faded add no
    // batch, yet both stay in the graphics list with Window.
    ASSERT_EQ(Drawn().batches.size(), 2u);
    EXPECT_EQ(Drawn().batches[0].kind, CanvasBatchKind::StencilPush);
    EXPECT_EQ(Drawn().batches[1].kind, CanvasBatchKind::StencilPop);
    ASSERT_EQ(Drawn().graphics.size(), 3u);
    EXPECT_EQ(Drawn().graphics[0].Get(), &surface);

    // A touch of colour, and it draws again.
    surface.SetColor({1, 1, 1, 0.01f});
    Frame();
    ASSERT_EQ(Drawn().batches.size(), 3u);
    EXPECT_EQ(Drawn().batches[0].kind, CanvasBatchKind::Graphics);
    // One quad, the surface: 0.01 of 255 rounds to 3, not to zero. Faded still adds nothing, since
    // its group's alpha is 0.
    EXPECT_EQ(Drawn().batches[0].indexCount, 6u);
}

TEST_F(CanvasBatchTest, MasksStencilTheirChildrenAndRectMasksCullWhatLiesOutside) {
    Image& window = AddImage(*canvasObject, "Window", {500, 500}, {200, 200});
    window.GetSceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    AddImage(window.GetSceneObject(), "Inside", {100, 100}, {50, 50});
    AddImage(*canvasObject, "After", {900, 900}, {50, 50});
    Frame();
    ASSERT_EQ(Drawn().batches.size(), 4u);
    EXPECT_EQ(Drawn().batches[0].kind, CanvasBatchKind::StencilPush);
    EXPECT_FALSE(Drawn().batches[0].showMask);
    // The child draws one level deep, between the push and the pop. After comes once the level is
    // popped, at depth 0, so the two cannot share a batch even with the same texture.
    EXPECT_EQ(Drawn().batches[1].stencilDepth, 1);
    EXPECT_EQ(Drawn().batches[2].kind, CanvasBatchKind::StencilPop);
    EXPECT_EQ(Drawn().batches[3].stencilDepth, 0);

    RectTransform& clip = AddRect(*canvasObject, "Clip", {0, 0}, {0, 0}, {200, 200}, {100, 100});
    clip.GetSceneObject().AddComponent<RectMask2D>();
    AddImage(clip.GetSceneObject(), "Seen", {50, 50}, {20, 20});
    AddImage(clip.GetSceneObject(), "Hidden", {500, 50}, {20, 20});
    Frame();
    const CanvasBatch& last = Drawn().batches.back();
    EXPECT_TRUE(last.clipped);
    // Centre (200, 200) less half of the 100-unit size gives a corner at (150, 150), shifted by
    // half the screen because canvas space has its origin in the middle.
    EXPECT_EQ(last.clipRect, (Rect{150 - 540, 150 - 960, 100, 100}));
    EXPECT_EQ(last.indexCount, 6u); // only the image inside
}

TEST_F(CanvasBatchTest, ModelInsideACanvasDrawsBetweenTheGraphicsAroundIt) {
    AddImage(*canvasObject, "Back", {500, 500}, {300, 300});
    RectTransform& holder = AddRect(*canvasObject, "Model", {0, 0}, {0, 0}, {500, 500}, {100, 100});
    holder.GetSceneObject().AddComponent<FakeModel>();
    AddImage(*canvasObject, "Front", {500, 500}, {50, 50});
    Frame();
    ASSERT_EQ(Drawn().batches.size(), 3u);
    EXPECT_EQ(Drawn().batches[1].kind, CanvasBatchKind::Embedded);
    // Back used indices 0 to 5 and the model's batch takes none. Without the model, the two images
    // could have merged.
    EXPECT_EQ(Drawn().batches[2].firstIndex, 6u);
}

TEST_F(CanvasBatchTest, AnUnchangedFrameRebuildsNothingAndAChangeRebuildsOnlyWhatChanged) {
    Image& a = AddImage(*canvasObject, "A", {100, 100}, {50, 50});
    Image& b = AddImage(*canvasObject, "B", {200, 100}, {50, 50});
    Frame();
    // Counts are taken after the first frame, which does the initial building, and later checks
    // compare against them rather than against fixed numbers.
    const std::uint64_t builds = canvas->BatchBuildCount();
    const std::uint64_t aBuilds = a.RebuildCount();
    const std::uint64_t bBuilds = b.RebuildCount();
    Frame(5);
    EXPECT_EQ(canvas->BatchBuildCount(), builds);
    EXPECT_EQ(a.RebuildCount(), aBuilds);

    a.SetColor(Color::Red());
    Frame();
    // A colour is stored in the vertices, so A's mesh is rebuilt once and the batches once; B's
    // mesh is reused.
    EXPECT_EQ(a.RebuildCount(), aBuilds + 1);
    EXPECT_EQ(b.RebuildCount(), bBuilds);
    EXPECT_EQ(canvas->BatchBuildCount(), builds + 1);

    b.GetTransform().SetLocalScale({2, 2, 1}); // a move needs new batches but no new mesh
    Frame();
    EXPECT_EQ(b.RebuildCount(), bBuilds);
    EXPECT_EQ(canvas->BatchBuildCount(), builds + 2);
    b.GetSceneObject().SetActive(false);
    Frame();
    EXPECT_EQ(Drawn().graphics.size(), 1u);
}

TEST_F(CanvasBatchTest, SortingOrderPutsCanvasesOverOneAnotherAndNestedOverridesStandApart) {
    SceneObject& topObject = scene->CreateObject("Top");
    Canvas& top = topObject.AddComponent<Canvas>();
    top.SetSortingOrder(5);
    canvas->SetSortingOrder(2);
    RectTransform& inner = AddRect(*canvasObject, "Popup", {0, 0}, {1, 1}, {}, {});
    Canvas& nested = inner.GetSceneObject().AddComponent<Canvas>();
    Frame();
    std::vector<Canvas*> order;
    Canvas::SortedCanvases(order);
    // The nested canvas is left out of the list while it does not override sorting: it reports its
    // parent's order, 2, and draws as part of it.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], canvas);
    EXPECT_EQ(order[1], &top);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 2);

    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(9);
    Frame();
    // The same vector is passed again without clearing, and the expected size of 3 holds because
    // the call replaces the old contents.
    Canvas::SortedCanvases(order);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[2], &nested);
}

} // namespace
} // namespace engine
