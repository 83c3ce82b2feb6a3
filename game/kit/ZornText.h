#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"
#include "game/kit/ZornTextInfo.h"

namespace engine {
class Font;
class Material;
class Mesh;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

namespace zorntext {
enum class HorizontalAlignment : std::uint8_t { Center = 0, Left = 1, Right = 2 };
enum class VerticalAlignment : std::uint8_t { Center = 0, Top = 1, Bottom = 2 };
/// Bit flags: 3 is outline and shadow.
enum class TextEffect : std::uint8_t { None = 0, Outline = 1, Shadow = 2 };
enum DirtyFlags : std::uint8_t { None = 0, Mesh = 1, Material = 2 };
void DescribeEnum(engine::EnumBuilder<HorizontalAlignment>& type);
void DescribeEnum(engine::EnumBuilder<VerticalAlignment>& type);
void DescribeEnum(engine::EnumBuilder<TextEffect>& type);
} // namespace zorntext

/// A string drawn in the world as a mesh of glyph quads from the shared glyph atlas: wrapped to `MaxWidth`, cut at
/// `MaxHeight`, aligned about the object's origin, with an optional eight-way outline and drop shadow made of extra
/// copies of every glyph. Setters only mark what must be rebuilt; the mesh and material are rebuilt at most once a
/// frame. Opaque texts of one font share one material (so they draw together); a translucent text has a private one
/// whose "_AlphaColor" carries its alpha. Needs a `MeshFilter` and a `MeshRenderer` on its object. Lengths are font
/// pixels; `CharacterSize` scales them to local units. Main thread only.
class ZornText final : public engine::Component {
public:
    using HorizontalAlignment = zorntext::HorizontalAlignment;
    using VerticalAlignment = zorntext::VerticalAlignment;
    using TextEffect = zorntext::TextEffect;

    /// The shader of every material made here (shader files take plain names).
    static constexpr const char* Shader = "zorntext-alpha";
    static constexpr const char* AlphaColor = "_AlphaColor";
    static constexpr int AllDirty = zorntext::Mesh | zorntext::Material;

    /// Fields as their setters; the font by family name ("_font": "Comfortaa"), looked up bold.
    static void Describe(engine::TypeBuilder<ZornText>& type);

    ZornText();
    ~ZornText() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    engine::Font* Font() const { return _font; }
    void SetFont(engine::Font* font);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size);
    const engine::Color& Color() const { return _color; }
    /// An alpha change rebuilds the material, a change of red, green or blue the mesh.
    void SetColor(const engine::Color& color);
    engine::Color SolidColor() const { return {_color.r, _color.g, _color.b, 1.0f}; }
    HorizontalAlignment Horizontal() const { return _horizontal; }
    void SetHorizontal(HorizontalAlignment alignment);
    VerticalAlignment Vertical() const { return _vertical; }
    void SetVertical(VerticalAlignment alignment);
    int SpacingX() const { return _spacingX; }
    void SetSpacingX(int spacing);
    int SpacingY() const { return _spacingY; }
    void SetSpacingY(int spacing);
    /// 0 wraps nothing; a negative width draws nothing.
    int MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(int width);
    /// 0 limits nothing; a negative height draws nothing.
    int MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(int height);
    /// When set, a space right after a digit does not break a line ("10 000" stays whole).
    bool BreakDigits() const { return _breakDigits; }
    void SetBreakDigits(bool breakDigits);
    TextEffect Effect() const { return _effect; }
    void SetEffect(TextEffect effect);
    float OutlineSize() const { return _outlineSize; }
    void SetOutlineSize(float size);
    const engine::Color& OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const engine::Color& color);
    const engine::Vector2& ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(const engine::Vector2& offset);
    const engine::Color& ShadowColor() const { return _shadowColor; }
    void SetShadowColor(const engine::Color& color);
    float EffectsShiftZ() const { return _effectsShiftZ; }
    int SortingOrder() const { return _sortingOrder; }
    /// Given to the renderer at once.
    void SetSortingOrder(int order);

    bool IsOutlineActive() const { return (static_cast<int>(_effect) & 1) != 0; }
    bool IsShadowActive() const { return (static_cast<int>(_effect) & 2) != 0; }
    bool IsNoEffectsActive() const { return _effect == TextEffect::None; }
    bool Dirty() const { return _dirty != 0; }
    int DirtyMask() const { return _dirty; }

    /// The laid-out block in font pixels: the widest line by the height of the lines; (0, 0) for nothing to draw.
    engine::Vector2 Size();
    engine::MeshRenderer* Renderer() const;
    const std::shared_ptr<engine::Mesh>& GetMesh() const { return _mesh; }

    /// The text wrapped into lines; none without a font or text, or with a negative limit.
    std::optional<ZornTextInfo> GetWrappedText() const;
    /// Rebuilds what is marked; with `requestCharacters` first puts the text's glyphs into the atlas.
    void UpdateView(bool requestCharacters);
    void RebuildMesh();
    /// Gives the renderer one material for each atlas page that the mesh draws from (sub-mesh p samples page p):
    /// the shared ones of the font for an opaque text, private ones carrying the alpha for a translucent text.
    void UpdateMaterial();

    /// The shared material of page `page` of `font`'s atlas, or null.
    static std::shared_ptr<engine::Material> FindMaterial(const engine::Font* font, int page = 0);
    /// A new material drawing page `page` of `font`'s atlas; shared (cached, named after the font) when
    /// `addToCache`, else private (no name).
    static std::shared_ptr<engine::Material> CreateMaterial(const engine::Font* font, bool addToCache, int page = 0);
    /// Whether `material` is a shared one: it has a name.
    static bool ContainMaterial(const engine::Material* material);
    /// The shared materials made so far; those no text uses any more are dropped as the cache is walked.
    static std::size_t CachedMaterialCount();

protected:
    void HandleCreated() override;
    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    struct Quad;
    void MarkMesh() { _dirty |= zorntext::Mesh; }
    void OnFontTextureRebuilt();
    void UpdateMaterials(std::size_t pages);
    void DestroyMaterial(const std::shared_ptr<engine::Material>& material);
    float LineStep() const;
    float AscentPixels() const;
    engine::Vector2 BlockSize(const ZornTextInfo& info) const;

    std::string _text;
    engine::Font* _font = nullptr;
    std::string _fontFamily;
    int _fontSize = 24;
    float _characterSize = 1.0f;
    engine::Color _color{1, 1, 1, 1};
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    bool _breakDigits = true;
    TextEffect _effect = TextEffect::None;
    float _outlineSize = 0.0f;
    engine::Color _outlineColor{1, 0, 0, 1};
    engine::Vector2 _shadowOffset{3, -3};
    engine::Color _shadowColor{0, 0, 0, 0.3f};
    float _effectsShiftZ = 0.1f;
    std::shared_ptr<engine::Mesh> _mesh;
    mutable engine::Ref<engine::MeshRenderer> _rendererInternal;
    int _sortingOrder = 0;
    engine::Vector2 _size;
    int _dirty = AllDirty;
};

} // namespace stowly
