#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/text/TextSettings.h"

namespace engine {

class Font;
class TextGenerator;

/// A text laid out in its rectangle by the text module and drawn from the shared distance-field atlas: nine
/// anchors, wrapping, best fit, colour and bold tags, and an outline and a drop shadow made from the same field.
/// The colour multiplies the text outside colour tags. Its preferred size is the laid-out block, measurable even
/// while the object is inactive. The mesh is rebuilt only when text, settings, rectangle or atlas change.
class Text final : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Null: the game font.
    Font* GetFont() const { return _font; }
    void SetFont(Font* font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    VerticalOverflow GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow);
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    float MinSize() const { return _minSize; }
    void SetMinSize(float size);
    float MaxSize() const { return _maxSize; }
    void SetMaxSize(float size);
    bool RichText() const { return _richText; }
    void SetRichText(bool richText);

    /// A band of `OutlineWidth` canvas units around the glyphs, drawn under them; off with width 0.
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& color);
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    /// A copy of the glyphs under the text, moved by `ShadowOffset` (canvas units, y up); off while transparent.
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(const Color& color);
    Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(const Vector2& offset);

    /// The width the text needs on unwrapped lines.
    float PreferredWidth() const override;
    /// The height the text needs at the rectangle's current width.
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    /// Whether the last layout dropped lines below the rectangle.
    bool Truncated() const { return _truncated; }
    /// The size the last layout used (best fit chooses it).
    float UsedFontSize() const { return _usedFontSize; }

    const GlyphAtlas* Atlas(int& page) const override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;
    void HandleCreated() override;

private:
    TextSettings Settings(const Rect& rect) const;
    void Changed();

    std::string _text;
    Font* _font = nullptr;
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    float _lineSpacing = 1.0f;
    bool _wrap = true;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Overflow;
    bool _bestFit = false;
    float _minSize = 10.0f;
    float _maxSize = 40.0f;
    bool _richText = true;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.0f;
    Color _shadowColor = Color::Clear();
    Vector2 _shadowOffset{2.0f, -2.0f};

    std::unique_ptr<TextGenerator> _generator;
    int _page = -1;
    bool _truncated = false;
    float _usedFontSize = 0.0f;
};

void DescribeEnum(EnumBuilder<TextAnchor>& type);
void DescribeEnum(EnumBuilder<VerticalOverflow>& type);

} // namespace engine
