/*
 * Turns a string and its settings into glyph quads and writes them to the graphic's mesh. Setters
 * store a value and mark the vertices dirty, plus the layout when the preferred size may depend on
 * it. `PopulateMesh` then has the generator lay the text out and emits shadow, outline and face
 * from the same quads, telling them apart by colour, offset and distance-field edge. It also
 * stores the atlas page, truncation and font size that the getters report, so those describe the
 * last mesh built.
 */
#include "engine/canvas/Text.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"

namespace engine {
namespace {

// The glyph's outline in the distance field, and how far one texel of distance moves it.
constexpr float SdfOutlineEdge = 0.5f;
// `Spread` texels cover half of the field's range: with a spread of 8, each texel would shift the
// edge by 0.0625.
constexpr float SdfEdgePerTexel = 0.5f / static_cast<float>(GlyphAtlas::Spread);

// Multiplies channel by channel, alpha included: a half-transparent quad in a half-transparent
// text ends at 0.25.
Color32 Tinted(const glm::vec4& color, const Color& tint) {
    return Color32(Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a));
}

// Corners run bottom left, top left, top right, bottom right. Canvas y grows upwards while `uv.y`
// is the glyph's top, hence the lower corners take `vBottom`. The edge travels with each vertex,
// so the passes can differ in thickness within one mesh.
void AddGlyph(VertexHelper& mesh, const GlyphQuad& quad, Color32 color, const Vector2& offset, float edge) {
    const float x0 = quad.position.x + offset.x;
    const float y0 = quad.position.y + offset.y;
    const float x1 = x0 + quad.position.width;
    const float y1 = y0 + quad.position.height;
    const float u0 = quad.uv.x;
    const float u1 = quad.uv.x + quad.uv.width;
    const float vTop = quad.uv.y;
    const float vBottom = quad.uv.y + quad.uv.height;
    mesh.AddQuad(UIVertex{{x0, y0, 0.0f}, color, {u0, vBottom}, edge},
                 UIVertex{{x0, y1, 0.0f}, color, {u0, vTop}, edge}, UIVertex{{x1, y1, 0.0f}, color, {u1, vTop}, edge},
                 UIVertex{{x1, y0, 0.0f}, color, {u1, vBottom}, edge});
}

} // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>();
    type.Property("_text", &Text::GetText, &Text::SetText);
    type.Property("_fontSize", &Text::FontSize, &Text::SetFontSize);
    type.Property("_alignment", &Text::Alignment, &Text::SetAlignment);
    type.Property("_lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    type.Property("_wrap", &Text::Wrap, &Text::SetWrap);
    type.Property("_verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow);
    type.Property("_bestFit", &Text::BestFit, &Text::SetBestFit);
    type.Property("_minSize", &Text::MinSize, &Text::SetMinSize);
    type.Property("_maxSize", &Text::MaxSize, &Text::SetMaxSize);
    type.Property("_richText", &Text::RichText, &Text::SetRichText);
    type.Property("_outlineColor", &Text::OutlineColor, &Text::SetOutlineColor);
    type.Property("_outlineWidth", &Text::OutlineWidth, &Text::SetOutlineWidth);
    type.Property("_shadowColor", &Text::ShadowColor, &Text::SetShadowColor);
    type.Property("_shadowOffset", &Text::ShadowOffset, &Text::SetShadowOffset);
}

void DescribeEnum(EnumBuilder<TextAnchor>& type) {
    type.Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

void DescribeEnum(EnumBuilder<VerticalOverflow>& type) {
    type.Value("Overflow", VerticalOverflow::Overflow).Value("Truncate", VerticalOverflow::Truncate);
}

Text::Text() : _generator(std::make_unique<TextGenerator>()) {}

// Defined here because the header only forward-declares `TextGenerator`, and `unique_ptr` needs
// the complete type to delete it.
Text::~Text() = default;

void Text::HandleCreated() {
    Graphic::HandleCreated();
    // A rebuilt atlas can move glyphs, leaving the texture coordinates in the mesh stale. The
    // text's measurements do not depend on that, so the layout is left alone.
    FontLibrary::Shared().Atlas().AtlasRebuilt.Subscribe(*this, [this] { SetVerticesDirty(); });
}

// For settings that can alter the preferred size as well as the mesh. Setters that affect only
// placement or looks call `SetVerticesDirty` alone and spare the layout pass.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (_text != text) {
        _text = std::move(text);
        Changed();
    }
}

// Reports whether the field really changed, so that setting an equal value costs no rebuild.
template <class V>
static bool Assign(V& field, const V& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

void Text::SetFont(Font* font) {
    if (Assign(_font, font)) {
        Changed();
    }
}
void Text::SetFontSize(float size) {
    // Clamped before the comparison, so a negative size on a text already at 0 counts as no
    // change.
    if (Assign(_fontSize, std::max(size, 0.0f))) {
        Changed();
    }
}
void Text::SetAlignment(TextAnchor anchor) {
    // Anchoring moves the block within its rectangle without resizing it, so no layout pass is
    // needed.
    if (Assign(_alignment, anchor)) {
        SetVerticesDirty();
    }
}
void Text::SetLineSpacing(float spacing) {
    if (Assign(_lineSpacing, spacing)) {
        Changed();
    }
}
void Text::SetWrap(bool wrap) {
    if (Assign(_wrap, wrap)) {
        Changed();
    }
}
void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    if (Assign(_verticalOverflow, overflow)) {
        SetVerticesDirty();
    }
}
void Text::SetBestFit(bool bestFit) {
    if (Assign(_bestFit, bestFit)) {
        Changed();
    }
}
void Text::SetMinSize(float size) {
    if (Assign(_minSize, size)) {
        Changed();
    }
}
void Text::SetMaxSize(float size) {
    if (Assign(_maxSize, size)) {
        Changed();
    }
}
void Text::SetRichText(bool richText) {
    if (Assign(_richText, richText)) {
        Changed();
    }
}
void Text::SetOutlineColor(const Color& color) {
    if (Assign(_outlineColor, color)) {
        SetVerticesDirty();
    }
}
void Text::SetOutlineWidth(float width) {
    // Negative widths become 0, which switches the outline off. The band is not part of the
    // preferred size, so only the mesh is rebuilt.
    if (Assign(_outlineWidth, std::max(width, 0.0f))) {
        SetVerticesDirty();
    }
}
void Text::SetShadowColor(const Color& color) {
    if (Assign(_shadowColor, color)) {
        SetVerticesDirty();
    }
}
void Text::SetShadowOffset(const Vector2& offset) {
    if (Assign(_shadowOffset, offset)) {
        SetVerticesDirty();
    }
}

// Gathers what the generator needs to place glyphs. Colour, outline and shadow are left out
// because `PopulateMesh` applies them to the finished quads.
TextSettings Text::Settings(const Rect& rect) const {
    TextSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.rect = TextRect{rect.x, rect.y, rect.width, rect.height};
    settings.anchor = _alignment;
    settings.lineSpacing = _lineSpacing;
    settings.wrap = _wrap;
    settings.verticalOverflow = _verticalOverflow;
    settings.bestFit = _bestFit;
    settings.minSize = _minSize;
    settings.maxSize = _maxSize;
    settings.richText = _richText;
    return settings;
}

float Text::PreferredWidth() const {
    // Measuring leaves `_page`, `_truncated` and `_usedFontSize` untouched, so they still describe
    // the drawn mesh.
    return _generator->PreferredWidth(_text, Settings(GetRectTransform().GetRect()));
}

float Text::PreferredHeight() const {
    return _generator->PreferredHeight(_text, Settings(GetRectTransform().GetRect()));
}

// The page is written even when the result is null; it is then -1, as before the first mesh or
// after a layout without quads.
const GlyphAtlas* Text::Atlas(int& page) const {
    page = _page;
    return _page >= 0 ? &FontLibrary::Shared().Atlas() : nullptr;
}

void Text::PopulateMesh(VertexHelper& mesh) {
    const TextLayout& layout = _generator->Populate(_text, Settings(GetRectTransform().GetRect()));
    _truncated = layout.truncated;
    _usedFontSize = layout.fontSize;
    // `front` must not be called on an empty list, which an empty text can produce.
    _page = layout.quads.empty() ? -1 : layout.quads.front().page;
    // Quads are added back to front: shadow, outline, then face. Another order would cover the
    // glyphs.
    if (_shadowColor.a > 0.0f) {
        for (const GlyphQuad& quad : layout.quads) {
            // Takes the alpha of the text colour but not its hue, so fading the text fades its
            // shadow too.
            AddGlyph(mesh, quad, Color32(_shadowColor * Color(1, 1, 1, _color.a)), _shadowOffset, SdfOutlineEdge);
        }
    }
    // Uses the size the layout chose, since best fit may differ from `_fontSize`; the floor of 1
    // avoids dividing by zero. At half the base size, a width of 2 is 4 texels.
    if (_outlineWidth > 0.0f && _outlineColor.a > 0.0f) {
        // The field is stored at the atlas's base size: a canvas unit at this font size is fewer texels.
        const float texels =
            _outlineWidth * static_cast<float>(GlyphAtlas::BasePixelSize) / std::max(layout.fontSize, 1.0f);
        // A lower edge accepts points further from the glyph, which thickens it. With a spread of
        // 8, 4 texels give 0.5 - 0.25 = 0.25. At 0 the field's range is used up, so wider outlines
        // stop growing.
        const float edge = std::max(SdfOutlineEdge - texels * SdfEdgePerTexel, 0.0f);
        for (const GlyphQuad& quad : layout.quads) {
            AddGlyph(mesh, quad, Color32(_outlineColor * Color(1, 1, 1, _color.a)), Vector2::Zero(), edge);
        }
    }
    for (const GlyphQuad& quad : layout.quads) {
        AddGlyph(mesh, quad, Tinted(quad.color, _color), Vector2::Zero(), SdfOutlineEdge);
    }
}

} // namespace engine
