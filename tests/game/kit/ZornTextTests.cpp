#include <gtest/gtest.h>

#include "engine/render/GlyphAtlasTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "game/kit/ZornText.h"
#include "tests/game/kit/KitFixture.h"

namespace stowly {
namespace {

class ZornTextTest : public testing::KitTest {
protected:
    ZornText& Text(const std::string& text) {
        engine::SceneObject& object = Object("Text");
        object.AddComponent<engine::MeshFilter>();
        object.AddComponent<engine::MeshRenderer>();
        ZornText& zorn = object.AddComponent<ZornText>();
        zorn.SetFont(&engine::FontLibrary::Shared().GameFont());
        zorn.SetText(text);
        return zorn;
    }

    /// The width that the wrap gives `text` on one line.
    static float Width(const ZornText& zorn, std::string_view text) {
        float width = 0.0f;
        for (char c : text) {
            engine::CharacterInfo info;
            zorn.Font()->GetCharacterInfo(static_cast<char32_t>(c), static_cast<float>(zorn.FontSize()), info);
            width += info.advance + static_cast<float>(zorn.SpacingX());
        }
        return width;
    }

    static std::vector<std::string> Lines(const ZornText& zorn) {
        const auto info = zorn.GetWrappedText();
        return info ? info->String : std::vector<std::string>{};
    }
};

TEST_F(ZornTextTest, NothingToDrawGivesNoLinesAnEmptyMeshAndZeroSize) {
    ZornText& text = Text("");
    Frame();
    EXPECT_FALSE(text.GetWrappedText());
    EXPECT_EQ(text.Size(), engine::Vector2()) << "an empty text measures nothing";
    ASSERT_NE(text.GetMesh(), nullptr);
    EXPECT_EQ(text.GetMesh()->VertexCount(), 0u);
    text.SetText("room");
    text.SetMaxWidth(-1);
    EXPECT_FALSE(text.GetWrappedText());
    text.SetMaxWidth(0);
    text.SetMaxHeight(-1);
    EXPECT_FALSE(text.GetWrappedText());
    text.SetMaxHeight(0);
    text.SetFont(nullptr);
    EXPECT_FALSE(text.GetWrappedText());
}

TEST_F(ZornTextTest, WordsWrapAtTheWidthAndALongWordIsCut) {
    ZornText& text = Text("one two three");
    text.SetMaxWidth(static_cast<int>(Width(text, "one two")) + 2);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"one two", "three"}));

    text.SetText("wardrobe");
    text.SetMaxWidth(static_cast<int>(Width(text, "ward")) + 1);
    const auto pieces = Lines(text);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "ward");
    std::string joined;
    for (const auto& piece : pieces) {
        joined += piece;
    }
    EXPECT_EQ(joined, "wardrobe") << "cutting loses no character";
}

TEST_F(ZornTextTest, ASpaceAfterADigitIsNoBreakWhileBreakDigitsIsSet) {
    ZornText& text = Text("pay 10 000");
    text.SetMaxWidth(static_cast<int>(Width(text, "pay 10")) + 2);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"pay", "10 000"})) << "the number moves down whole";
    text.SetBreakDigits(false);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"pay 10", "000"}));
}

TEST_F(ZornTextTest, LineFeedsAlwaysBreakAndTheHeightLimitStopsTheWalk) {
    ZornText& text = Text("a\n\nb");
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"a", "", "b"}));
    text.SetText("1\n2\n3\n4\n5");
    const auto info = text.GetWrappedText();
    ASSERT_TRUE(info);
    const float step = text.Font()->LineHeight(static_cast<float>(text.FontSize()));
    text.SetMaxHeight(static_cast<int>(2.0f * static_cast<float>(static_cast<int>(step))));
    EXPECT_EQ(Lines(text).size(), 3u) << "two lines allowed: the walk stops after the one that exceeds";
}

TEST_F(ZornTextTest, OnlyWhatChangedIsRebuilt) {
    ZornText& text = Text("cosy");
    Frame();
    EXPECT_FALSE(text.Dirty());
    text.SetOutlineColor({0, 1, 0, 1});
    text.SetShadowOffset({5, -5});
    EXPECT_FALSE(text.Dirty()) << "no outline or shadow shows";
    text.SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(text.DirtyMask(), zorntext::Material) << "an alpha change touches the material alone";
    text.SetColor({0, 1, 1, 0.5f});
    EXPECT_EQ(text.DirtyMask(), zorntext::Material | zorntext::Mesh);
    Frame();
    text.SetEffect(ZornText::TextEffect::Outline);
    text.SetOutlineColor({0, 0, 1, 1});
    EXPECT_EQ(text.DirtyMask(), zorntext::Mesh);
}

TEST_F(ZornTextTest, OutlineAndShadowAddEightAndOneCopiesOfEveryGlyph) {
    ZornText& text = Text("ab c");
    text.SetEffect(static_cast<ZornText::TextEffect>(3));
    text.SetOutlineSize(2);
    Frame();
    const engine::Mesh& mesh = *text.GetMesh();
    const std::size_t characters = 4; // spaces keep an empty slot in each block
    EXPECT_EQ(mesh.VertexCount(), 4 * 10 * characters);
    EXPECT_EQ(mesh.TriangleCount(), 2 * 10 * characters);
    EXPECT_GT(text.Size().x, 0.0f);
    EXPECT_GT(text.Size().y, 0.0f);
}

TEST_F(ZornTextTest, OpaqueTextsShareAMaterialAndATranslucentOneGetsItsOwn) {
    ZornText& first = Text("one");
    ZornText& second = Text("two");
    Frame();
    const auto shared = first.Renderer()->SharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.Renderer()->SharedMaterial(), shared);
    EXPECT_EQ(shared->GetShader().Name(), ZornText::Shader);

    second.SetColor({1, 1, 1, 0.4f});
    Frame();
    const auto own = second.Renderer()->SharedMaterial();
    EXPECT_NE(own, shared);
    EXPECT_TRUE(own->Name().empty());
    EXPECT_FLOAT_EQ(own->GetFloat(ZornText::AlphaColor), 0.4f);
    EXPECT_EQ(first.Renderer()->SharedMaterial(), shared) << "the other text is untouched";

    second.SetColor({1, 1, 1, 1});
    Frame();
    EXPECT_EQ(second.Renderer()->SharedMaterial(), shared);
    EXPECT_EQ(ZornText::CachedMaterialCount(), 1u);
}

TEST_F(ZornTextTest, GlyphsOnALaterAtlasPageDrawWithThatPagesMaterial) {
    ZornText& text = Text("a");
    Frame();
    // Characters of a large script fill the first page until one lands on the next.
    engine::Font& font = *text.Font();
    constexpr char32_t FirstIdeograph = 0x4E00;
    constexpr int MostIdeographs = 8000;
    engine::CharacterInfo info;
    char32_t late = FirstIdeograph;
    for (int i = 0; i < MostIdeographs && info.page == 0; ++i) {
        late = FirstIdeograph + static_cast<char32_t>(i);
        font.GetCharacterInfo(late, static_cast<float>(text.FontSize()), info);
    }
    ASSERT_EQ(info.page, 1) << "the first page filled up";
    std::string both = "a";
    engine::Utf8::Append(both, late);
    text.SetText(both);
    Frame();

    const engine::Mesh& mesh = *text.GetMesh();
    ASSERT_EQ(mesh.SubMeshes().size(), 2u) << "one sub-mesh per page";
    const auto& materials = text.Renderer()->SharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    for (int page = 0; page < 2; ++page) {
        const auto* texture = dynamic_cast<const engine::GlyphAtlasTexture*>(
            materials[static_cast<std::size_t>(page)]->MainTexture().get());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Page(), page);
        EXPECT_EQ(mesh.SubMeshes()[static_cast<std::size_t>(page)].indexCount, 6u) << "one glyph on each page";
    }

    text.SetColor({1, 1, 1, 0.5f});
    Frame();
    for (const auto& material : text.Renderer()->SharedMaterials()) {
        EXPECT_TRUE(material->Name().empty()) << "a translucent text has a private material for every page";
        EXPECT_FLOAT_EQ(material->GetFloat(ZornText::AlphaColor), 0.5f);
    }
}

} // namespace
} // namespace stowly
