/*
 * Turns a string into glyph quads in one mesh, with a sub-mesh and a material for each atlas page.
 * Setters record dirty bits; the late update asks the font for the glyphs and then rebuilds what
 * is marked. A rebuild wraps the text, writes a block of quads for each effect copy and one for
 * the glyphs themselves, and sorts the quads by page. Opaque texts take their materials from a
 * cache common to all texts, while translucent ones hold unnamed materials, and the presence of a
 * name is what tells the two apart.
 */
#include "game/kit/ZornText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/GlyphAtlasTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace stowly {

namespace zorntext {

void DescribeEnum(engine::EnumBuilder<HorizontalAlignment>& type) {
    type.Value("Center", HorizontalAlignment::Center);
    type.Value("Left", HorizontalAlignment::Left);
    type.Value("Right", HorizontalAlignment::Right);
}

void DescribeEnum(engine::EnumBuilder<VerticalAlignment>& type) {
    type.Value("Center", VerticalAlignment::Center);
    type.Value("Top", VerticalAlignment::Top);
    type.Value("Bottom", VerticalAlignment::Bottom);
}

void DescribeEnum(engine::EnumBuilder<TextEffect>& type) {
    type.Value("None", TextEffect::None);
    type.Value("Outline", TextEffect::Outline);
    type.Value("Shadow", TextEffect::Shadow);
    // Both flags together, 1 | 2 = 3, have no enumerator of their own, hence the cast.
    type.Value("OutlineAndShadow", static_cast<TextEffect>(3));
}

} // namespace zorntext

namespace {

constexpr char32_t LineFeed = U'\n';
constexpr char32_t Space = U' ';
constexpr int OutlineCopies = 8;
constexpr float GrowPixels = 0.5f; // each glyph box grows by half a pixel on every side
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float SameSizeSquared = 1e-10f;
constexpr const char* MeshName = "ZornText";

// Pen offsets of the outline copies, in units of the outline size.
constexpr float OutlineDirections[OutlineCopies][2] = {{1, 0}, {0, 1},  {-1, 0}, {0, -1},
                                                       {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Built on first use and common to all texts whatever their font; FindMaterial tells the entries
// apart by atlas and page.
std::vector<std::shared_ptr<engine::Material>>& MaterialsCache() {
    static std::vector<std::shared_ptr<engine::Material>> cache;
    return cache;
}

// The decoder moves `position` on by itself. With one element per code point, the wrap can cut the
// text at any index without splitting a multi-byte character.
std::u32string Decode(std::string_view text) {
    std::u32string result;
    for (std::size_t position = 0; position < text.size();) {
        result.push_back(engine::Utf8::Decode(text, position));
    }
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) {
        engine::Utf8::Append(result, c);
    }
    return result;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The cast gives null for a missing texture or one of another kind, so such a material simply does
// not match. The atlas is compared by address.
bool DrawsAtlasPage(const engine::Material& material, const engine::GlyphAtlas& atlas, int page) {
    const auto* texture = dynamic_cast<const engine::GlyphAtlasTexture*>(material.MainTexture().get());
    return texture != nullptr && &texture->Atlas() == &atlas && texture->Page() == page;
}

engine::Color Linear(const engine::Color& authored) {
    const engine::Vector4 linear = engine::Shader::LinearColor(authored);
    return {linear.x, linear.y, linear.z, linear.w};
}

/// The wrap's walk over the characters (see `ZornText::GetWrappedText`).
class LineWrapper {
public:
    LineWrapper(ZornTextInfo& info, std::size_t lineLimit) : _info(info), _limit(lineLimit) {}

    /// Adds a line; true when the count now exceeds the limit and the walk must stop.
    bool Emit(std::u32string_view text, float width) {
        // The line is stored before the count is tested, so a stopped walk leaves one line more
        // than the limit: with a limit of 2, the third line is kept and ends the walk.
        _info.String.push_back(Encode(text));
        _info.Length.push_back(width);
        return _info.String.size() > _limit;
    }

private:
    ZornTextInfo& _info;
    std::size_t _limit;
};

} // namespace

// One copy of a glyph to be written. The pen position, the depth and the line's alignment offset
// are all unscaled; RebuildMesh multiplies them by the character size as it writes the corners.
struct ZornText::Quad {
    engine::CharacterInfo glyph;
    float x;
    float y;
    float z;
    float offset;
    engine::Color color;
};

void ZornText::Describe(engine::TypeBuilder<ZornText>& type) {
    type.Field("_text", &ZornText::_text);
    // A property rather than a field, because SetFont must also move the atlas subscription. An
    // empty family means no font.
    type.Property(
        "_font", [](const ZornText& text) { return text._font != nullptr ? text._font->Family() : std::string(); },
        [](ZornText& text, const std::string& family) {
            text.SetFont(family.empty() ? nullptr : engine::FontLibrary::Shared().FindFamily(family, true));
        });
    type.Field("_fontSize", &ZornText::_fontSize);
    type.Field("_characterSize", &ZornText::_characterSize);
    type.Field("_color", &ZornText::_color);
    type.Field("_horizontal", &ZornText::_horizontal);
    type.Field("_vertical", &ZornText::_vertical);
    type.Field("_spacingX", &ZornText::_spacingX);
    type.Field("_spacingY", &ZornText::_spacingY);
    type.Field("_maxWidth", &ZornText::_maxWidth);
    type.Field("_maxHeight", &ZornText::_maxHeight);
    type.Field("_breakDigits", &ZornText::_breakDigits);
    type.Field("_effect", &ZornText::_effect);
    type.Field("_outlineSize", &ZornText::_outlineSize);
    type.Field("_outlineColor", &ZornText::_outlineColor);
    type.Field("_shadowOffset", &ZornText::_shadowOffset);
    type.Field("_shadowColor", &ZornText::_shadowColor);
    type.Field("_effectsShiftZ", &ZornText::_effectsShiftZ);
    type.Property(
        "_sortingOrder", [](const ZornText& text) { return text._sortingOrder; },
        [](ZornText& text, int order) { text.SetSortingOrder(order); });
}

ZornText::ZornText() = default;
ZornText::~ZornText() = default;

// Properties ---------------------------------------------------------------------------------------------------------

void ZornText::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        MarkMesh();
    }
}

// The old atlas has to be left while `_font` still points to the old font. Both bits are set
// because the glyph boxes and the material's texture both come from the font.
void ZornText::SetFont(engine::Font* font) {
    if (font == _font) {
        return;
    }
    if (_font != nullptr) {
        _font->Library().Atlas().AtlasRebuilt.UnsubscribeAll(*this);
    }
    _font = font;
    if (_font != nullptr) {
        _font->Library().Atlas().AtlasRebuilt.Subscribe(*this, &ZornText::OnFontTextureRebuilt);
    }
    _dirty = AllDirty;
}

void ZornText::SetFontSize(int size) {
    if (size != _fontSize) {
        _fontSize = size;
        MarkMesh(); // adds to what is pending, so that a pending material change is not lost
    }
}

void ZornText::SetCharacterSize(float size) {
    if (size != _characterSize) {
        _characterSize = size;
        MarkMesh();
    }
}

void ZornText::SetColor(const engine::Color& color) {
    // The alpha travels in the material and the other channels in the vertex colours, so fading
    // from 1 to 0.5 leaves the mesh alone.
    if (color.a != _color.a) {
        _dirty |= zorntext::Material;
    }
    if (color.r != _color.r || color.g != _color.g || color.b != _color.b) {
        MarkMesh();
    }
    _color = color;
}

void ZornText::SetHorizontal(HorizontalAlignment alignment) {
    if (alignment != _horizontal) {
        _horizontal = alignment;
        MarkMesh();
    }
}

void ZornText::SetVertical(VerticalAlignment alignment) {
    if (alignment != _vertical) {
        _vertical = alignment;
        MarkMesh();
    }
}

void ZornText::SetSpacingX(int spacing) {
    if (spacing != _spacingX) {
        _spacingX = spacing;
        MarkMesh();
    }
}

void ZornText::SetSpacingY(int spacing) {
    if (spacing != _spacingY) {
        _spacingY = spacing;
        MarkMesh();
    }
}

void ZornText::SetMaxWidth(int width) {
    if (width != _maxWidth) {
        _maxWidth = width;
        MarkMesh();
    }
}

void ZornText::SetMaxHeight(int height) {
    if (height != _maxHeight) {
        _maxHeight = height;
        MarkMesh();
    }
}

void ZornText::SetBreakDigits(bool breakDigits) {
    if (breakDigits != _breakDigits) {
        _breakDigits = breakDigits;
        MarkMesh();
    }
}

void ZornText::SetEffect(TextEffect effect) {
    if (effect != _effect) {
        _effect = effect;
        MarkMesh();
    }
}

void ZornText::SetOutlineSize(float size) {
    // No positive float is smaller than denorm_min, so this returns only for an equal size.
    if (std::abs(size - _outlineSize) < std::numeric_limits<float>::denorm_min()) {
        return;
    }
    _outlineSize = size;
    // While the outline is off the new size is just stored; SetEffect marks the mesh when the
    // outline is switched on.
    if (IsOutlineActive()) {
        MarkMesh();
    }
}

void ZornText::SetOutlineColor(const engine::Color& color) {
    if (color == _outlineColor) {
        return;
    }
    _outlineColor = color;
    if (IsOutlineActive()) {
        MarkMesh();
    }
}

void ZornText::SetShadowOffset(const engine::Vector2& offset) {
    if ((offset - _shadowOffset).SqrMagnitude() < SameSizeSquared) {
        return;
    }
    _shadowOffset = offset;
    if (IsShadowActive()) {
        MarkMesh();
    }
}

void ZornText::SetShadowColor(const engine::Color& color) {
    if (color == _shadowColor) {
        return;
    }
    _shadowColor = color;
    if (IsShadowActive()) {
        MarkMesh();
    }
}

// The order is kept even when there is no renderer yet, and HandleCreated applies it again.
void ZornText::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (engine::MeshRenderer* renderer = Renderer()) {
        renderer->SetSortingOrder(order);
    }
}

engine::MeshRenderer* ZornText::Renderer() const {
    // The lookup is repeated for as long as the cached reference is empty, so a renderer added
    // later is still found.
    if (!_rendererInternal) {
        _rendererInternal = GetComponent<engine::MeshRenderer>();
    }
    return _rendererInternal.Get();
}

float ZornText::LineStep() const {
    return static_cast<float>(_spacingY) + (_font != nullptr ? _font->LineHeight(static_cast<float>(_fontSize)) : 0);
}

float ZornText::AscentPixels() const {
    return _font != nullptr ? _font->Ascent(static_cast<float>(_fontSize)) : 0.0f;
}

// The first line counts with its ascent only and each further line with a full step: an ascent of
// 18, a step of 24 and three lines give 18 + 2 * 24 = 66.
engine::Vector2 ZornText::BlockSize(const ZornTextInfo& info) const {
    const auto lines = static_cast<float>(info.String.size());
    return {info.MaxLength(), AscentPixels() + LineStep() * (lines - 1.0f)};
}

engine::Vector2 ZornText::Size() {
    // A size near zero counts as not measured, so a text that was never built is laid out here.
    // Otherwise the size of the last layout is returned, even while the mesh is marked for a
    // rebuild.
    if (_size.SqrMagnitude() < SameSizeSquared) {
        const std::optional<ZornTextInfo> info = GetWrappedText();
        _size = info ? BlockSize(*info) : engine::Vector2();
    }
    return _size;
}

// Layout -------------------------------------------------------------------------------------------------------------

std::optional<ZornTextInfo> ZornText::GetWrappedText() const {
    if (_font == nullptr || _maxWidth < 0 || _maxHeight < 0 || _text.empty()) {
        return std::nullopt;
    }
    _font->RequestCharacters(_text);
    std::size_t limit = std::numeric_limits<std::size_t>::max();
    if (_maxHeight > 0) {
        // The step loses its fraction before the division: a height of 100 and a step of 30.7 give
        // 100 / 30 = 3 lines. The zero test keeps the division valid.
        const int step = static_cast<int>(LineStep());
        limit = step == 0 ? 0 : static_cast<std::size_t>(_maxHeight / step);
    }
    const std::u32string chars = Decode(_text);
    const std::u32string_view all(chars);
    ZornTextInfo info;
    LineWrapper lines(info, limit);
    std::u32string buffer;
    // `buffer` holds the words already accepted on the line, and the characters from `start` to
    // `i` are the pending word. `empty` means that no word is accepted yet, `width` measures the
    // line including the pending word, and `committed` is the width up to the last accepted word.
    // With advances of 10 and a limit of 35, "ab cd" reaches 40 at "c", so "ab" is emitted with
    // width 20 and the walk goes back to "c".
    std::size_t start = 0;
    bool empty = true;
    float width = 0.0f;
    float committed = 0.0f;
    const auto appendPending = [&](std::size_t end) {
        if (end > start) {
            if (!empty) {
                buffer.push_back(Space);
            }
            buffer.append(all.substr(start, end - start));
        }
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == LineFeed) {
            // Unlike `appendPending`, this adds the space even when the pending word is empty, so
            // a space just before the line feed stays in the line, as it does in `width`. Two line
            // feeds in a row give an empty line of width 0.
            if (!empty) {
                buffer.push_back(Space);
            }
            buffer.append(all.substr(start, i - start));
            if (lines.Emit(buffer, width)) {
                return info;
            }
            buffer.clear();
            start = i + 1;
            empty = true;
            width = committed = 0.0f;
            continue;
        }
        engine::CharacterInfo glyph;
        _font->GetCharacterInfo(ch, static_cast<float>(_fontSize), glyph);
        const float step = glyph.advance + static_cast<float>(_spacingX);
        // Only a space that ends a non-empty word is a break, and `i > start` also keeps `i - 1`
        // in range. A second space in a row becomes part of the next word, so the spacing
        // survives. With `_breakDigits`, the space in "10 000" stays inside the pending word.
        if (ch == Space && i > start && !(_breakDigits && IsDigit(chars[i - 1]))) {
            appendPending(i);
            empty = false;
            start = i + 1;
            committed = width;
        }
        width += step;
        // The rounding gives a little tolerance: 100.4 still fits a limit of 100.
        if (_maxWidth <= 0 || std::nearbyint(width) <= static_cast<float>(_maxWidth)) {
            continue;
        }
        if (empty) {
            if (i == start) {
                continue; // a glyph wider than the line alone stays on it rather than leaving an empty line
            }
            // The line has no break to fall back to, so the word is cut before the current glyph,
            // whose step is taken off the width again. That glyph opens the next line, unless it
            // is a space, which is dropped.
            if (lines.Emit(all.substr(start, i - start), width - step)) {
                return info;
            }
            start = ch == Space ? i + 1 : i;
            width = ch == Space ? 0.0f : step;
        } else {
            if (lines.Emit(buffer, committed)) {
                return info;
            }
            buffer.clear();
            width = 0.0f;
            i = start - 1; // the pending word is measured again on the new line
        }
        empty = true;
    }
    // The last line has no line feed or overflow to emit it. A text ending in a line feed
    // therefore gets a final empty line, and the result of `Emit` no longer matters.
    appendPending(chars.size());
    lines.Emit(buffer, width);
    return info;
}

// Building -----------------------------------------------------------------------------------------------------------

void ZornText::UpdateView(bool requestCharacters) {
    // The marks are left set, so the work is still pending when a font arrives.
    if (_font == nullptr) {
        return;
    }
    if (requestCharacters) {
        _font->RequestCharacters(_text);
    }
    if ((_dirty & zorntext::Material) != 0) {
        UpdateMaterial();
    }
    if ((_dirty & zorntext::Mesh) != 0) {
        RebuildMesh();
    }
    _dirty = zorntext::None;
}

void ZornText::RebuildMesh() {
    if (_mesh == nullptr) {
        _mesh = std::make_shared<engine::Mesh>(MeshName);
    }
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter != nullptr && filter->SharedMesh() != _mesh) {
        filter->SetSharedMesh(_mesh);
    }
    // Done before the layout so that the early return below also leaves the materials up to date.
    // The page count of the new mesh is known only at the end, where UpdateMaterials runs again.
    UpdateMaterial();
    const std::optional<ZornTextInfo> info = GetWrappedText();
    if (!info) {
        _size = engine::Vector2();
        _mesh->Clear();
        return;
    }
    // Each copy owns a block of `count` quads, in the order shadow, outlines, glyphs, so within a
    // page the glyphs' triangles come after those of their effects. With 5 characters and both
    // effects there are 9 copies and 50 quads: the shadow takes 0 to 4, the outlines 5 to 44 and
    // the glyphs 45 to 49.
    const int copies = (IsOutlineActive() ? OutlineCopies : 0) + (IsShadowActive() ? 1 : 0);
    const std::size_t count = info->TotalCount();
    const std::size_t quads = static_cast<std::size_t>(copies + 1) * count;
    std::vector<engine::Vector3> positions(quads * 4);
    std::vector<engine::Color> colors(quads * 4, engine::Color(0, 0, 0, 0));
    std::vector<engine::Vector2> uv(quads * 4);
    // The atlas page of every quad; the slots of spaces stay degenerate on the first page.
    std::vector<int> pageOf(quads, 0);

    const float d = LineStep();
    const float e = AscentPixels();
    const auto lineCount = static_cast<float>(info->String.size());
    float y = 0.0f;
    // `y` is the baseline of the first line. With a step of 30, an ascent of 20 and three lines,
    // Center starts at 20 and ends at -40, so the block spans 40 to -40. Top starts at 60, which
    // puts the last baseline on the origin and the block above it; Bottom starts at -20, so the
    // block hangs below the origin.
    switch (_vertical) {
    case VerticalAlignment::Center:
        y = d * (lineCount - 1.0f) * 0.5f - e * 0.5f;
        break;
    case VerticalAlignment::Top:
        y = d * (lineCount - 1.0f);
        break;
    case VerticalAlignment::Bottom:
        y = -e;
        break;
    }
    const float atlasSize = static_cast<float>(_font->Library().Atlas().PageSize());
    // Half a texel, to match the half pixel by which the box grows; without it the glyph would be
    // stretched over the larger quad.
    const float du = GrowPixels / atlasSize;
    const float dv = GrowPixels / atlasSize;
    const float s = _characterSize;
    const auto write = [&](std::size_t q, const Quad& quad) {
        const engine::CharacterInfo& g = quad.glyph;
        const float left = s * (quad.x + g.minX + quad.offset - GrowPixels);
        const float right = s * (quad.x + g.maxX + quad.offset + GrowPixels);
        const float top = s * (quad.y + g.maxY + GrowPixels);
        const float bottom = s * (quad.y + g.minY - GrowPixels);
        const float z = s * quad.z;
        const std::size_t v = 4 * q;
        positions[v] = {left, top, z};
        positions[v + 1] = {right, top, z};
        positions[v + 2] = {right, bottom, z};
        positions[v + 3] = {left, bottom, z};
        // The texture box has to grow outwards too. Normally the top left corner moves towards
        // smaller coordinates and the bottom right towards larger ones; when the glyph's top left
        // has the larger u or v, these two corners move the other way.
        const bool flipped = g.uvTopLeft.x > g.uvBottomRight.x || g.uvTopLeft.y > g.uvBottomRight.y;
        const float sign = flipped ? 1.0f : -1.0f;
        uv[v] = {g.uvTopLeft.x + sign * du, g.uvTopLeft.y + sign * dv};
        uv[v + 1] = {g.uvTopRight.x + du, g.uvTopRight.y - dv};
        uv[v + 2] = {g.uvBottomRight.x - sign * du, g.uvBottomRight.y - sign * dv};
        uv[v + 3] = {g.uvBottomLeft.x - du, g.uvBottomLeft.y + dv};
        const engine::Color color = Linear(quad.color);
        for (std::size_t c = 0; c < 4; ++c) {
            colors[v + c] = color;
        }
        // A negative page would turn into a huge index when the quads are sorted by page.
        pageOf[q] = std::max(g.page, 0);
    };

    const std::size_t outlineBlock = IsShadowActive() ? 1 : 0;
    std::size_t k = 0;
    for (std::size_t j = 0; j < info->String.size(); ++j) {
        const float lineWidth = info->Length[j];
        const float offset = _horizontal == HorizontalAlignment::Center  ? -lineWidth * 0.5f
                             : _horizontal == HorizontalAlignment::Right ? -lineWidth
                                                                         : 0.0f;
        float x = 0.0f;
        for (char32_t ch : Decode(info->String[j])) {
            engine::CharacterInfo glyph;
            _font->GetCharacterInfo(ch, static_cast<float>(_fontSize), glyph);
            if (ch != Space) {
                if (IsOutlineActive()) {
                    for (std::size_t m = 0; m < OutlineCopies; ++m) {
                        const float ox = OutlineDirections[m][0] * _outlineSize;
                        const float oy = OutlineDirections[m][1] * _outlineSize;
                        write(k + (outlineBlock + m) * count,
                              Quad{glyph, x + ox, y + oy, _effectsShiftZ, offset, _outlineColor});
                    }
                }
                // The shadow lies two depth shifts from the glyph and the outline one, so the
                // three layers do not share a plane unless the shift is zero.
                if (IsShadowActive()) {
                    write(k, Quad{glyph, x + _shadowOffset.x, y + _shadowOffset.y, 2.0f * _effectsShiftZ, offset,
                                  _shadowColor});
                }
                write(static_cast<std::size_t>(copies) * count + k, Quad{glyph, x, y, 0.0f, offset, SolidColor()});
                // `k` advances only for drawn glyphs and runs on across lines. The slots counted
                // for spaces are thus left over at the end of each block, not between the glyphs.
                ++k;
            }
            // The same step as in the wrap, so the pen ends at the width measured for the line.
            x += glyph.advance + static_cast<float>(_spacingX);
        }
        y -= d;
    }
    _size = BlockSize(*info);
    // Starts with one list, so that page 0 exists even when there are no quads. Pages in between
    // that no quad uses keep an empty list and still become a sub-mesh, because sub-mesh p must
    // match material p.
    std::vector<std::vector<std::uint32_t>> pages(1);
    for (std::size_t q = 0; q < quads; ++q) {
        const auto page = static_cast<std::size_t>(pageOf[q]);
        if (page >= pages.size()) {
            pages.resize(page + 1);
        }
        const auto base = static_cast<std::uint32_t>(4 * q);
        pages[page].insert(pages[page].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    _mesh->Clear();
    _mesh->SetPositions(std::move(positions));
    _mesh->SetColors(std::move(colors));
    _mesh->SetUv(std::move(uv));
    _mesh->SetTriangles(std::move(pages[0]));
    for (std::size_t page = 1; page < pages.size(); ++page) {
        _mesh->AddSubMesh(pages[page]);
    }
    UpdateMaterials(pages.size());
}

// Materials ----------------------------------------------------------------------------------------------------------

void ZornText::UpdateMaterial() {
    const engine::MeshRenderer* renderer = Renderer();
    const std::size_t pages = _mesh != nullptr ? _mesh->SubMeshes().size() : 0;
    // The largest of the mesh's pages, the materials already present and 1, so this call never
    // shortens the list. RebuildMesh passes the exact page count, which can.
    UpdateMaterials(std::max<std::size_t>({pages, renderer != nullptr ? renderer->SharedMaterials().size() : 0, 1}));
}

void ZornText::UpdateMaterials(std::size_t pages) {
    engine::MeshRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        return;
    }
    // A copy is edited and handed back at the end; new slots from the resize are null and get
    // filled in the loop.
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
    materials.resize(pages);
    const bool opaque = _color.a == 1.0f;
    for (std::size_t p = 0; p < pages; ++p) {
        const auto page = static_cast<int>(p);
        std::shared_ptr<engine::Material>& material = materials[p];
        const bool shared = ContainMaterial(material.get());
        if (opaque) {
            // A shared material that already draws this page is kept, which spares the search
            // through the cache.
            if (shared && _font != nullptr && DrawsAtlasPage(*material, _font->Library().Atlas(), page)) {
                continue;
            }
            std::shared_ptr<engine::Material> found = FindMaterial(_font, page);
            material = found != nullptr ? found : CreateMaterial(_font, true, page);
            continue;
        }
        // The alpha must not be written to a shared material, since that would fade every other
        // text using it. A private one is kept and only gets the new alpha.
        if (shared || material == nullptr) {
            material = CreateMaterial(_font, false, page);
        }
        if (material != nullptr) {
            material->SetFloat(AlphaColor, _color.a);
        }
    }
    // Private materials left behind (opaque again, or fewer pages) go with the list they were dropped from.
    renderer->SetSharedMaterials(std::move(materials));
}

// The match is by atlas and page, not by name, so fonts whose library has the same atlas share one
// material, which bears the family name of the font that first needed it.
std::shared_ptr<engine::Material> ZornText::FindMaterial(const engine::Font* font, int page) {
    if (font == nullptr) {
        return nullptr;
    }
    for (const auto& material : MaterialsCache()) {
        if (DrawsAtlasPage(*material, font->Library().Atlas(), page)) {
            return material;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Material> ZornText::CreateMaterial(const engine::Font* font, bool addToCache, int page) {
    if (font == nullptr) {
        return nullptr;
    }
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(Shader));
    material->SetMainTexture(std::make_shared<engine::GlyphAtlasTexture>(font->Library().Atlas(), page));
    if (addToCache) {
        // ContainMaterial goes by this name alone, so a private material has to stay unnamed.
        material->SetName(font->Family());
        MaterialsCache().push_back(material);
    }
    return material;
}

bool ZornText::ContainMaterial(const engine::Material* material) {
    return material != nullptr && !material->Name().empty();
}

std::size_t ZornText::CachedMaterialCount() {
    return MaterialsCache().size();
}

void ZornText::DestroyMaterial(const std::shared_ptr<engine::Material>& material) {
    engine::MeshRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        return;
    }
    const auto& materials = renderer->SharedMaterials();
    if (std::find(materials.begin(), materials.end(), material) != materials.end()) {
        // Clears the whole list, not just the entry that matched.
        renderer->SetSharedMaterials({});
    }
}

// Life ---------------------------------------------------------------------------------------------------------------

void ZornText::HandleCreated() {
    SetSortingOrder(_sortingOrder);
}

// However many setters ran since the last call, they cost one rebuild here.
void ZornText::HandleLateUpdate() {
    UpdateView(true);
}

// The glyphs may have moved within the atlas, so the stored texture coordinates are out of date
// although the text has not changed. The mesh is rebuilt at once rather than at the next late
// update.
void ZornText::OnFontTextureRebuilt() {
    MarkMesh();
    UpdateView(false);
}

void ZornText::HandleDestroyed() {
    // Without this the atlas would keep a subscription to a component that is gone.
    if (_font != nullptr) {
        _font->Library().Atlas().AtlasRebuilt.UnsubscribeAll(*this);
    }
    if (engine::MeshRenderer* renderer = Renderer()) {
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials()) {
            if (material != nullptr && !ContainMaterial(material.get())) {
                DestroyMaterial(material);
                // One private material is enough, as DestroyMaterial empties the renderer's list;
                // the walk must not go on over a list that was just replaced.
                break;
            }
        }
    }
    // The filter is cleared only if it still shows this text's mesh, so a mesh set by other code
    // stays.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter != nullptr && filter->SharedMesh() == _mesh) {
        filter->SetSharedMesh(nullptr);
    }
    _mesh.reset();
}

} // namespace stowly
