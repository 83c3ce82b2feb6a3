#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/text/TextShaper.h"

namespace engine {

class Font;
class FontLibrary;

/// Lays text out in a rectangle: tags read, characters shaped (with font fallback), lines wrapped at the Unicode
/// break opportunities, the block placed by its anchor, and one quad per visible glyph taken from the library's
/// distance-field atlas. The text is in display order: a text that is mostly right-to-left (which the toolkit has
/// already mirrored) is wrapped from its end, so that its logical start is the top line. Asking again with the same
/// text and settings returns the stored layout without any work or allocation, as long as the atlas was not rebuilt.
/// One generator per text element; plain data, no scene needed. Main thread only.
class TextGenerator {
public:
    explicit TextGenerator(FontLibrary& library);
    /// A generator over the shared library.
    TextGenerator();

    /// The layout of `text` (UTF-8, ill-formed sequences shown as U+FFFD) under `settings`. The reference stays
    /// valid until the next call on this generator.
    const TextLayout& Populate(std::string_view text, const TextSettings& settings);
    /// The width that `text` needs on unwrapped lines at `settings.fontSize`; 0 for an empty text.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    /// The height that `text` needs at `settings.fontSize` when wrapped at the rectangle's width (as `wrap`
    /// says), with no line dropped; 0 for an empty text.
    float PreferredHeight(std::string_view text, const TextSettings& settings);

    /// The last layout that `Populate` made.
    const TextLayout& Layout() const { return _layout; }

private:
    struct Glyph {
        ShapedGlyph shaped; // advance and offsets per pixel of size
        std::uint32_t paragraph = 0;
        bool bold = false;
    };
    struct Paragraph {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphEnd = 0;
    };
    struct LineRange {
        std::size_t paragraph = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    struct Metrics {
        float width = 0.0f;
        float height = 0.0f;
        bool brokeWord = false;
    };
    struct Advances {
        std::vector<float> perEm;   // prefix sums over bytes of advances per pixel of size
        std::vector<int> spaced;    // prefix counts of glyphs that take character spacing
        std::vector<int> boldCount; // prefix counts of bold glyphs
    };

    Font& ResolveFont(const TextSettings& settings);
    void Prepare(std::string_view text, const TextSettings& settings);
    void ShapeParagraphs(const Font& font);
    void BuildAdvances();
    bool DetectRightToLeft() const;

    Metrics BreakLines(float size, float wrapWidth, float characterSpacing, float lineSpacing);
    void BreakParagraph(std::size_t paragraph, float size, float wrapWidth, float spacing, bool& brokeWord);
    std::size_t FitForward(std::size_t paragraph, std::size_t start, float size, float wrapWidth, float spacing,
                           bool& brokeWord);
    std::size_t FitBackward(std::size_t paragraph, std::size_t end, float size, float wrapWidth, float spacing,
                            bool& brokeWord);
    float TrimmedWidth(std::size_t paragraph, std::size_t begin, std::size_t end, float size, float spacing,
                       std::size_t* trimmedBegin = nullptr, std::size_t* trimmedEnd = nullptr) const;
    void AddLine(std::size_t paragraph, std::size_t begin, std::size_t end, float size, float spacing);
    float Width(std::size_t begin, std::size_t end, float size, float spacing) const;
    std::size_t TrimStart(std::size_t begin, std::size_t end) const;
    std::size_t TrimEnd(std::size_t begin, std::size_t end) const;
    void ClusterStarts(std::size_t paragraph, std::size_t begin, std::size_t end);

    float ChooseSize(const TextSettings& settings, float wrapWidth);
    void Emit(const TextSettings& settings, float size);
    void EmitLine(const LineRange& range, const TextSettings& settings, float size, float x, float baseline);
    glm::vec4 ColorAt(std::size_t offset) const;

    FontLibrary& _library;
    TextLayout _layout;
    bool _layoutValid = false;
    std::string _layoutText;
    TextSettings _layoutSettings;

    // What `Prepare` made of the last text: it does not depend on size, rectangle or spacing.
    bool _preparedValid = false;
    std::string _preparedText;
    const Font* _preparedFont = nullptr;
    bool _preparedRich = true;
    glm::vec4 _preparedColor{1.0f};
    StyledText _styled;
    std::vector<Paragraph> _paragraphs;
    std::vector<Glyph> _glyphs;
    std::vector<ShapedGlyph> _shapedScratch;
    Advances _advances;
    bool _rightToLeft = false;

    std::vector<LineRange> _lines;
    std::vector<BreakOpportunity> _breaks;
    std::vector<std::size_t> _boundaries;
    std::vector<std::size_t> _clusterStarts;
    TextShaper _shaper;
    LineBreaker _breaker;
};

} // namespace engine
