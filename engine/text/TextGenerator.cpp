/*
 * Turns a text and its settings into positioned lines and glyph quads. Prepare parses the markup,
 * shapes each paragraph at size 1 and sums the advances; BreakLines then measures any size from
 * those sums without shaping again, and Emit places the lines and fetches the glyphs from the
 * atlas. Populate runs these steps and keeps the finished layout, while the preferred-size queries
 * stop after line breaking. They all work in the same members, so each new line breaking replaces
 * the lines of the one before.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include <unicode/uchar.h>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Layout widths are sums of floats: a line that fits exactly must not wrap because of rounding.
constexpr float FitTolerance = 0.01f;
constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

bool IsSpaceByte(char c) {
    return c == ' ' || c == '\t';
}

// The anchor is read as a cell number in a grid of three columns, counted row by row: 7 has
// remainder 1, which gives 0.5 here, and Row gives 2 for it.
float ColumnFactor(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 1:
        return 0.5f;
    case 2:
        return 1.0f;
    default:
        return 0.0f;
    }
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

} // namespace

TextGenerator::TextGenerator(FontLibrary& library) : _library(library) {}

TextGenerator::TextGenerator() : TextGenerator(FontLibrary::Shared()) {}

Font& TextGenerator::ResolveFont(const TextSettings& settings) {
    return settings.font != nullptr ? *settings.font : _library.GameFont();
}

const TextLayout& TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    // The layout is kept with its own copy of the text and settings, so a preferred-size query in
    // between, which replaces the prepared text and the lines, does not spoil it.
    if (_layoutValid && text == _layoutText && settings == _layoutSettings &&
        _layout.atlasGeneration == _library.Atlas().Generation()) {
        return _layout;
    }
    Prepare(text, settings);
    const bool wraps = settings.wrap && settings.rect.width > 0.0f;
    // A wrap width of 0 tells BreakLines not to wrap.
    const float wrapWidth = wraps ? settings.rect.width : 0.0f;
    const float size = ChooseSize(settings, wrapWidth);
    // Needed even after a best-fit search, since the last size tried there may not be the one
    // chosen.
    BreakLines(size, wrapWidth, settings.characterSpacing, settings.lineSpacing);
    // A rebuild of the atlas half-way would leave stale coordinates in the first quads: lay out once more.
    const std::uint64_t generation = _library.Atlas().Generation();
    Emit(settings, size);
    if (_library.Atlas().Generation() != generation) {
        // The lines can be kept, as they do not depend on the atlas; only the quads are made
        // again.
        Emit(settings, size);
    }
    _layoutText.assign(text);
    _layoutSettings = settings;
    _layoutValid = true;
    return _layout;
}

// Measures with a wrap width of 0, so each paragraph is one line and the widest gives the result.
// The set font size is used even when best fit is on.
float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
    Prepare(text, settings);
    return BreakLines(settings.fontSize, 0.0f, settings.characterSpacing, settings.lineSpacing).width;
}

// Wraps as Populate does but, like PreferredWidth, measures at the set font size without a
// best-fit search.
float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings) {
    Prepare(text, settings);
    const float wrapWidth = settings.wrap && settings.rect.width > 0.0f ? settings.rect.width : 0.0f;
    return BreakLines(settings.fontSize, wrapWidth, settings.characterSpacing, settings.lineSpacing).height;
}

// Redoes the costly work only when something it depends on changed. Size, spacing and rectangle
// are left out of the test because they come in later; the base colour is in it because Parse
// writes it into the runs. The order inside matters: shaping reads the runs to mark bold glyphs,
// and the sums read the shaped glyphs.
void TextGenerator::Prepare(std::string_view text, const TextSettings& settings) {
    const Font& font = ResolveFont(settings);
    if (_preparedValid && text == _preparedText && &font == _preparedFont && settings.richText == _preparedRich &&
        settings.color == _preparedColor) {
        return;
    }
    RichText::Parse(text, settings.richText, settings.color, _styled);
    ShapeParagraphs(font);
    BuildAdvances();
    _rightToLeft = DetectRightToLeft();
    _preparedText.assign(text);
    _preparedFont = &font;
    _preparedRich = settings.richText;
    _preparedColor = settings.color;
    _preparedValid = true;
}

void TextGenerator::ShapeParagraphs(const Font& font) {
    const std::string& plain = _styled.plain;
    _paragraphs.clear();
    _glyphs.clear();
    std::size_t begin = 0;
    // Allowing begin to equal the size gives a text that ends in a line feed its last, empty
    // paragraph: "a\n" yields [0, 1) and [2, 2). An empty text yields none.
    while (begin <= plain.size() && !plain.empty()) {
        std::size_t end = plain.find('\n', begin);
        end = end == std::string::npos ? plain.size() : end;
        // A carriage return before the line feed is part of the break, not a character to draw.
        const std::size_t inkEnd = end > begin && plain[end - 1] == '\r' ? end - 1 : end;
        Paragraph paragraph{begin, inkEnd, _glyphs.size(), _glyphs.size()};
        _shapedScratch.clear();
        _shaper.Shape(plain, begin, inkEnd, font, 1.0f, _shapedScratch);
        for (const ShapedGlyph& shaped : _shapedScratch) {
            // Finds the first run that starts after the cluster and steps back to the one in
            // force. With runs at 0 and 4, cluster 4 takes the second. Stepping back is valid
            // because the first run starts at 0.
            const StyleRun& style = *std::prev(
                std::ranges::upper_bound(_styled.runs, static_cast<std::size_t>(shaped.cluster), {}, &StyleRun::begin));
            _glyphs.push_back(Glyph{shaped, static_cast<std::uint32_t>(_paragraphs.size()), style.bold});
        }
        paragraph.glyphEnd = _glyphs.size();
        _paragraphs.push_back(paragraph);
        if (end == plain.size()) {
            break;
        }
        begin = end + 1;
    }
}

// Builds running sums indexed by byte, where entry i covers the glyphs whose cluster lies before
// byte i, so that Width needs only subtractions. Three one-byte glyphs of 0.5 em give 0, 0.5, 1,
// 1.5, and bytes 1 to 3 measure 1.5 - 0.5 = 1. The order of the glyphs does not matter, as each
// adds to its own cluster's entry first.
void TextGenerator::BuildAdvances() {
    const std::size_t bytes = _styled.plain.size();
    _advances.perEm.assign(bytes + 1, 0.0f);
    _advances.spaced.assign(bytes + 1, 0);
    _advances.boldCount.assign(bytes + 1, 0);
    for (const Glyph& glyph : _glyphs) {
        const std::size_t at = glyph.shaped.cluster + 1;
        _advances.perEm[at] += glyph.shaped.advance;
        // Glyphs without an advance of their own take no character spacing; EmitLine follows the
        // same rule.
        _advances.spaced[at] += glyph.shaped.advance > 0.0f ? 1 : 0;
        _advances.boldCount[at] += glyph.bold ? 1 : 0;
    }
    for (std::size_t i = 1; i <= bytes; ++i) {
        _advances.perEm[i] += _advances.perEm[i - 1];
        _advances.spaced[i] += _advances.spaced[i - 1];
        _advances.boldCount[i] += _advances.boldCount[i - 1];
    }
}

// Takes one direction for the whole text by counting strongly directional characters. Digits,
// spaces and punctuation count for neither side, and a tie or an empty text gives left to right.
bool TextGenerator::DetectRightToLeft() const {
    int leftToRight = 0;
    int rightToLeft = 0;
    std::size_t position = 0;
    while (position < _styled.plain.size()) {
        const auto direction = u_charDirection(static_cast<UChar32>(Utf8::Decode(_styled.plain, position)));
        leftToRight += direction == U_LEFT_TO_RIGHT ? 1 : 0;
        rightToLeft += (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) ? 1 : 0;
    }
    return rightToLeft > leftToRight;
}

// Must add up exactly what EmitLine adds to its pen, or aligned lines would miss their edge. Four
// spaced glyphs of 2 em in total at size 10 and spacing 1 measure 2 * 10 + 4 = 24, plus the extra
// for bold ones.
float TextGenerator::Width(std::size_t begin, std::size_t end, float size, float spacing) const {
    const float perEm = _advances.perEm[end] - _advances.perEm[begin];
    const auto spaced = static_cast<float>(_advances.spaced[end] - _advances.spaced[begin]);
    const auto bold = static_cast<float>(_advances.boldCount[end] - _advances.boldCount[begin]);
    return perEm * size + spaced * spacing + bold * Font::BoldExtraAdvance(size);
}

std::size_t TextGenerator::TrimStart(std::size_t begin, std::size_t end) const {
    const std::string& plain = _styled.plain;
    while (begin < end) {
        if (IsSpaceByte(plain[begin])) {
            ++begin;
        } else if (std::string_view(plain).substr(begin).starts_with(IdeographicSpace)) {
            begin += IdeographicSpace.size();
        } else {
            break;
        }
    }
    // The ideographic space is matched without looking at the end of the range, so the result is
    // held to it.
    return std::min(begin, end);
}

std::size_t TextGenerator::TrimEnd(std::size_t begin, std::size_t end) const {
    const std::string& plain = _styled.plain;
    while (end > begin) {
        if (IsSpaceByte(plain[end - 1])) {
            // The length test in the next branch keeps a three-byte space from being removed when
            // it would reach back before the start of the range.
            --end;
        } else if (end - begin >= IdeographicSpace.size() &&
                   std::string_view(plain).substr(0, end).ends_with(IdeographicSpace)) {
            end -= IdeographicSpace.size();
        } else {
            break;
        }
    }
    return end;
}

float TextGenerator::TrimmedWidth(std::size_t paragraph, std::size_t begin, std::size_t end, float size, float spacing,
                                  std::size_t* trimmedBegin, std::size_t* trimmedEnd) const {
    // Spaces at a wrap belong to neither line; those at the paragraph's own ends are kept.
    const Paragraph& bounds = _paragraphs[paragraph];
    const std::size_t first = begin == bounds.begin ? begin : TrimStart(begin, end);
    // Trimming back from the trimmed start makes a range of nothing but spaces come out empty
    // instead of crossed.
    const std::size_t last = end == bounds.end ? end : TrimEnd(first, end);
    if (trimmedBegin != nullptr) {
        *trimmedBegin = first;
        *trimmedEnd = last;
    }
    return Width(first, last, size, spacing);
}

TextGenerator::Metrics TextGenerator::BreakLines(float size, float wrapWidth, float characterSpacing,
                                                 float lineSpacing) {
    _lines.clear();
    bool brokeWord = false;
    const std::size_t count = _paragraphs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Text mirrored for display has its logical first paragraph last.
        BreakParagraph(_rightToLeft ? count - 1 - i : i, size, wrapWidth, characterSpacing, brokeWord);
    }
    Metrics metrics;
    metrics.brokeWord = brokeWord;
    if (_lines.empty()) {
        return metrics;
    }
    for (const LineRange& line : _lines) {
        metrics.width = std::max(metrics.width, line.width);
    }
    const float lineHeight = _preparedFont->LineHeight(size);
    // Line spacing scales the steps between lines but not the last line's own height: three lines
    // of 20 at spacing 1.5 take 2 * 30 + 20 = 80.
    metrics.height = static_cast<float>(_lines.size() - 1) * lineHeight * lineSpacing + lineHeight;
    return metrics;
}

void TextGenerator::BreakParagraph(std::size_t paragraph, float size, float wrapWidth, float spacing, bool& brokeWord) {
    const Paragraph& bounds = _paragraphs[paragraph];
    if (wrapWidth <= 0.0f || bounds.begin == bounds.end) {
        // An empty paragraph still adds a line, so blank lines keep their height.
        AddLine(paragraph, bounds.begin, bounds.end, size, spacing);
        return;
    }
    _breaker.Find(_styled.plain, bounds.begin, bounds.end, _breaks);
    _boundaries.clear();
    // Both ends of the paragraph join the soft breaks, so the list is ascending and each fit has
    // at least one boundary to try.
    _boundaries.push_back(bounds.begin);
    for (const BreakOpportunity& opportunity : _breaks) {
        _boundaries.push_back(opportunity.offset);
    }
    _boundaries.push_back(bounds.end);
    if (!_rightToLeft) {
        for (std::size_t start = bounds.begin; start < bounds.end;) {
            const std::size_t end = FitForward(paragraph, start, size, wrapWidth, spacing, brokeWord);
            AddLine(paragraph, start, end, size, spacing);
            start = end;
        }
        return;
    }
    // Mirrored text has its logical beginning at the end of its bytes, so lines are filled from
    // there backwards and the first line added holds the last bytes.
    for (std::size_t end = bounds.end; end > bounds.begin;) {
        const std::size_t start = FitBackward(paragraph, end, size, wrapWidth, spacing, brokeWord);
        AddLine(paragraph, start, end, size, spacing);
        end = start;
    }
}

std::size_t TextGenerator::FitForward(std::size_t paragraph, std::size_t start, float size, float wrapWidth,
                                      float spacing, bool& brokeWord) {
    // The start may lie inside a word that the previous line cut, so the search is for the first
    // boundary after it and not for the start itself.
    const auto next = std::ranges::upper_bound(_boundaries, start);
    std::size_t best = start;
    for (auto it = next; it != _boundaries.end(); ++it) {
        // Spaces before a soft break are not measured, so a word fits when its ink does, even if
        // the space after it would not.
        if (TrimmedWidth(paragraph, start, *it, size, spacing) > wrapWidth + FitTolerance) {
            break;
        }
        best = *it;
    }
    if (best > start) {
        return best;
    }
    // Not even one word fits: cut it after the last cluster that does, keeping at least one.
    brokeWord = true;
    ClusterStarts(paragraph, start, *next);
    // The first cluster's end is taken even when it is too wide, so the loop in BreakParagraph
    // moves on at any width. Five letters of 10 each in a width of 25 are cut after the second; a
    // word of a single cluster is kept whole.
    std::size_t cut = _clusterStarts.empty() ? *next : _clusterStarts.front();
    for (std::size_t candidate : _clusterStarts) {
        if (Width(start, candidate, size, spacing) > wrapWidth + FitTolerance) {
            break;
        }
        cut = candidate;
    }
    return cut;
}

// The mirror of FitForward: the end stays fixed and the start moves towards the paragraph's
// beginning while the line fits. The result is less than the end, which is what lets the caller's
// loop finish.
std::size_t TextGenerator::FitBackward(std::size_t paragraph, std::size_t end, float size, float wrapWidth,
                                       float spacing, bool& brokeWord) {
    const auto previous = std::prev(std::ranges::lower_bound(_boundaries, end));
    std::size_t best = end;
    for (auto it = previous;; --it) {
        if (TrimmedWidth(paragraph, *it, end, size, spacing) > wrapWidth + FitTolerance) {
            break;
        }
        best = *it;
        // Stops before the iterator would step back past the first boundary.
        if (it == _boundaries.begin()) {
            break;
        }
    }
    if (best < end) {
        return best;
    }
    brokeWord = true;
    ClusterStarts(paragraph, *previous, end);
    // The last cluster start is the smallest piece that can be cut off at this end; it is kept
    // even when too wide.
    std::size_t cut = _clusterStarts.empty() ? *previous : _clusterStarts.back();
    for (auto it = _clusterStarts.rbegin(); it != _clusterStarts.rend(); ++it) {
        if (Width(*it, end, size, spacing) > wrapWidth + FitTolerance) {
            break;
        }
        cut = *it;
    }
    return cut;
}

// Collects the offsets strictly between the two ends where a word can be cut without splitting a
// cluster. Glyphs need not come in byte order and several may share a cluster, hence the sort and
// the removal of duplicates.
void TextGenerator::ClusterStarts(std::size_t paragraph, std::size_t begin, std::size_t end) {
    _clusterStarts.clear();
    const Paragraph& bounds = _paragraphs[paragraph];
    for (std::size_t i = bounds.firstGlyph; i < bounds.glyphEnd; ++i) {
        const std::size_t cluster = _glyphs[i].shaped.cluster;
        if (cluster > begin && cluster < end) {
            _clusterStarts.push_back(cluster);
        }
    }
    std::ranges::sort(_clusterStarts);
    const auto duplicates = std::ranges::unique(_clusterStarts);
    _clusterStarts.erase(duplicates.begin(), duplicates.end());
}

void TextGenerator::AddLine(std::size_t paragraph, std::size_t begin, std::size_t end, float size, float spacing) {
    LineRange line{paragraph, begin, end, 0.0f};
    // The stored range is the trimmed one, while BreakParagraph goes on from the untrimmed cut, so
    // spaces at a wrap are drawn on neither line.
    line.width = TrimmedWidth(paragraph, begin, end, size, spacing, &line.begin, &line.end);
    _lines.push_back(line);
}

// Searches the whole sizes between the limits by halving, taking it that sizes above one that does
// not fit do not fit either. Limits of 10.5 and 14.2 give 11 to 14: 12 is tried first, then 13 if
// it fits; if 13 does not, the result is 12. When nothing fits, the smallest size is used.
float TextGenerator::ChooseSize(const TextSettings& settings, float wrapWidth) {
    if (!settings.bestFit) {
        return settings.fontSize;
    }
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    int best = low;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const Metrics metrics =
            BreakLines(static_cast<float>(middle), wrapWidth, settings.characterSpacing, settings.lineSpacing);
        // A side of 0 or less sets no limit. A size at which a word had to be cut is refused below
        // even when both sides fit.
        const bool fitsWidth = settings.rect.width <= 0.0f || metrics.width <= settings.rect.width + FitTolerance;
        const bool fitsHeight = settings.rect.height <= 0.0f || metrics.height <= settings.rect.height + FitTolerance;
        if (fitsWidth && fitsHeight && !metrics.brokeWord) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(best);
}

void TextGenerator::Emit(const TextSettings& settings, float size) {
    _layout.plainText.assign(_styled.plain);
    _layout.quads.clear();
    _layout.lines.clear();
    _layout.fontSize = size;
    _layout.rightToLeft = _rightToLeft;
    const Font& font = *_preparedFont;
    const float lineHeight = font.LineHeight(size);
    const float step = lineHeight * settings.lineSpacing;
    // What the line height leaves beyond ascent and descent is split evenly above and below:
    // height 20, ascent 14 and descent 4 leave 1, so the baseline lies 15 below the line's top.
    const float halfGap = (lineHeight - font.Ascent(size) - font.Descent(size)) * 0.5f;
    std::size_t count = _lines.size();
    if (settings.verticalOverflow == VerticalOverflow::Truncate) {
        const float room = settings.rect.height - lineHeight + FitTolerance;
        // The first line needs its full height and each further one a step: a rectangle 50 high
        // with lines and steps of 20 leaves room for 30, so 1 + 1 lines fit. A step of 0 or less
        // does not limit the count.
        const std::size_t fitting =
            room < 0.0f ? 0 : (step > 0.0f ? 1 + static_cast<std::size_t>(std::floor(room / step)) : count);
        count = std::min(count, fitting);
    }
    _layout.truncated = count < _lines.size();
    float width = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        width = std::max(width, _lines[i].width);
    }
    const float height = count > 0 ? static_cast<float>(count - 1) * step + lineHeight : 0.0f;
    const TextRect& rect = settings.rect;
    const int row = Row(settings.anchor);
    // With y pointing up, a block of 40 in a rectangle from 0 to 100 has its top at 100, 70 or 40
    // for the top, middle and bottom rows. A block taller than the rectangle overflows away from
    // the anchored edge, or on both sides in the middle.
    const float top =
        row == 0 ? rect.y + rect.height : (row == 1 ? rect.y + (rect.height + height) * 0.5f : rect.y + height);
    for (std::size_t i = 0; i < count; ++i) {
        const LineRange& range = _lines[i];
        TextLine line;
        line.begin = range.begin;
        line.end = range.end;
        line.width = range.width;
        line.top = top - static_cast<float>(i) * step;
        line.height = lineHeight;
        line.baseline = line.top - halfGap - font.Ascent(size);
        line.x = rect.x + (rect.width - range.width) * ColumnFactor(settings.anchor);
        line.firstQuad = _layout.quads.size();
        EmitLine(range, settings, size, line.x, line.baseline);
        line.quadCount = _layout.quads.size() - line.firstQuad;
        _layout.lines.push_back(line);
    }
    _layout.size = count > 0 ? glm::vec2(width, height) : glm::vec2(0.0f);
    // Read after the quads are made, since fetching glyphs may itself rebuild the atlas.
    _layout.atlasGeneration = _library.Atlas().Generation();
}

void TextGenerator::EmitLine(const LineRange& range, const TextSettings& settings, float size, float x,
                             float baseline) {
    GlyphAtlas& atlas = _library.Atlas();
    const float scale = size / static_cast<float>(GlyphAtlas::BasePixelSize);
    const float texel = 1.0f / static_cast<float>(atlas.PageSize());
    const Paragraph& paragraph = _paragraphs[range.paragraph];
    float pen = x;
    for (std::size_t i = paragraph.firstGlyph; i < paragraph.glyphEnd; ++i) {
        const Glyph& glyph = _glyphs[i];
        const ShapedGlyph& shaped = glyph.shaped;
        // Lines are byte ranges, so the paragraph's glyphs are filtered by cluster. Those outside
        // the range, trimmed spaces included, do not move the pen.
        if (shaped.cluster < range.begin || shaped.cluster >= range.end) {
            continue;
        }
        const AtlasGlyph place = atlas.Get(*shaped.font, shaped.glyph, glyph.bold);
        if (place.width > 0 && place.height > 0) {
            GlyphQuad quad;
            // The position names the lower left corner, found by taking the field's height from
            // its top. At size 24 the scale is 0.5, so a top of 30 and a height of 40 put the
            // lower edge 5 below the baseline.
            quad.position =
                TextRect{pen + shaped.offsetX * size + static_cast<float>(place.left) * scale,
                         baseline + shaped.offsetY * size + static_cast<float>(place.top - place.height) * scale,
                         static_cast<float>(place.width) * scale, static_cast<float>(place.height) * scale};
            // Atlas rows run downwards, so y here is the glyph's upper edge, whereas y in the
            // position is the lower one.
            quad.uv = TextRect{static_cast<float>(place.x) * texel, static_cast<float>(place.y) * texel,
                               static_cast<float>(place.width) * texel, static_cast<float>(place.height) * texel};
            quad.color = ColorAt(shaped.cluster);
            quad.page = place.page;
            quad.cluster = shaped.cluster;
            _layout.quads.push_back(quad);
        }
        // Runs for glyphs without a quad too, so that spaces still take their width.
        pen += shaped.advance * size + (shaped.advance > 0.0f ? settings.characterSpacing : 0.0f) +
               (glyph.bold ? Font::BoldExtraAdvance(size) : 0.0f);
    }
}

glm::vec4 TextGenerator::ColorAt(std::size_t offset) const {
    return std::prev(std::ranges::upper_bound(_styled.runs, offset, {}, &StyleRun::begin))->color;
}

} // namespace engine
