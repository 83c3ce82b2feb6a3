/*
 * Checks the mesh that a text component builds, the width it asks for and how often it rebuilds.
 * Labels are placed on the fixture's canvas, and a frame is run before the mesh or the rebuild
 * count is read. Preferred width is the exception: it is measured on request, even on an inactive
 * object.
 */
#include <gtest/gtest.h>

#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Text.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class TextTest : public CanvasFixture {
protected:
    Text& AddText(std::string content, Vector2 size) {
        RectTransform& rect = AddRect(*canvasObject, "Label", {0, 0}, {0, 0}, {540, 960}, size);
        Text& text = rect.GetSceneObject().AddComponent<Text>();
        text.SetText(std::move(content));
        return text;
    }

    // Each quad owns four consecutive vertices, so looking at the first of every four is enough.
    // Quads whose sdfEdge is zero are not counted.
    static int DistanceFieldQuads(const Text& text) {
        int quads = 0;
        for (std::size_t i = 0; i < text.Mesh().Vertices().size(); i += 4) {
            quads += text.Mesh().Vertices()[i].sdfEdge > 0.0f ? 1 : 0;
        }
        return quads;
    }
};

TEST_F(TextTest, GlyphsBecomeDistanceFieldQuadsAndOutlineAndShadowAddCopiesUnderThem) {
    Text& text = AddText("Moving day", {600, 100});
    text.SetColor(Color::Red());
    Frame();
    const int glyphs = DistanceFieldQuads(text);
    EXPECT_EQ(glyphs, 9); // the space has no ink
    EXPECT_EQ(text.Mesh().Vertices().back().color, (Color32{255, 0, 0, 255}));
    // Starts at a value other than the expected 0, so the check shows that Atlas wrote to it.
    int page = -2;
    EXPECT_NE(text.Atlas(page), nullptr);
    EXPECT_EQ(page, 0);

    text.SetOutlineWidth(3);
    text.SetShadowColor({0, 0, 0, 0.5f});
    Frame();
    // The nine glyphs are now drawn three times, 27 quads, in the order shadow, outline, glyph.
    // With four vertices a quad, the shadow starts at vertex 0, the outline at 36 and the glyphs
    // at 72; later quads cover earlier ones.
    ASSERT_EQ(DistanceFieldQuads(text), 3 * glyphs);
    const auto& vertices = text.Mesh().Vertices();
    EXPECT_LT(vertices[glyphs * 4].sdfEdge, 0.5f); // the outline's edge lies outside the glyph's
    EXPECT_FLOAT_EQ(vertices[0].position.x - vertices[glyphs * 8].position.x, 2.0f); // shadow moved right
}

TEST_F(TextTest, PreferredSizeIsMeasurableWhileInactiveAndDrivesLayouts) {
    Text& text = AddText("Tidy", {1000, 100});
    text.GetSceneObject().SetActive(false);
    const float width = text.PreferredWidth();
    EXPECT_GT(width, 0.0f);
    EXPECT_LT(width, 200.0f);
    text.SetText("Tidy the room");
    EXPECT_GT(text.PreferredWidth(), width);

    RectTransform& row = AddRect(*canvasObject, "Row", {0, 0}, {0, 0}, {540, 500}, {1000, 100});
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // Without forced expansion the row does not hand its spare width to the label, so the label
    // ends up at its preferred width and not at 1000.
    group.SetChildForceExpandWidth(false);
    text.GetSceneObject().SetParent(&row.GetSceneObject(), false);
    text.GetSceneObject().SetActive(true);
    Frame();
    EXPECT_NEAR(text.GetRectTransform().GetRect().width, text.PreferredWidth(), 1e-3f);
}

TEST_F(TextTest, UnchangedTextRebuildsNothing) {
    Text& text = AddText("Same", {400, 100});
    Frame();
    // Read after the first frame, so that the initial build is already in the count and only later
    // ones show up as a difference.
    const std::uint64_t builds = text.RebuildCount();
    text.SetText("Same");
    Frame(3);
    EXPECT_EQ(text.RebuildCount(), builds);
    text.SetText("Other");
    Frame();
    EXPECT_EQ(text.RebuildCount(), builds + 1);
}

} // namespace
} // namespace engine
