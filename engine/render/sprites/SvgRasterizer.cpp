/*
 * Measures and draws SVG text. A light scan of the text finds the root tag and reads the size from
 * its attributes, without building an XML tree; SDL_image does the drawing. `RasterizeToHeight`
 * derives a width from that size and passes on to `Rasterize`, which draws, converts to RGBA bytes
 * and centres the result in a bitmap of the size asked for. `UnsupportedElements` is a separate
 * scan that draws nothing.
 */
#include "engine/render/sprites/SvgRasterizer.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/assets/ContentFile.h"
#include "engine/core/math/MathUtils.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 10> SkippedElements{"clipPath", "filter", "use",    "text",   "mask",
                                                           "pattern",  "style",  "symbol", "marker", "image"};
constexpr std::string_view ForeignObject = "foreignObject";
constexpr std::size_t ViewBoxNumbers = 4;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

// The comma counts as space so that a `viewBox` written "0,0,48,24" reads like "0 0 48 24".
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

/// The text of the root element's start tag, from its name to the closing bracket; none without an `<svg` tag.
std::optional<std::string_view> RootTag(std::string_view svg) {
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = svg.find("-->", at);
            // An unclosed comment moves `at` to the end of the text, where the next search finds
            // nothing and the loop ends.
            at = end == std::string_view::npos ? svg.size() : end + 3;
            continue;
        }
        // The character after the name must end it, so a tag like `<svgfoo` isn't taken for the
        // root.
        if (rest.starts_with("<svg") && rest.size() > 4 && !IsNameChar(rest[4])) {
            const std::size_t close = rest.find('>');
            // The slice starts right after "<svg" and so keeps the space before the first
            // attribute, which `Attribute` needs to accept that name.
            return close == std::string_view::npos ? std::nullopt : std::optional(rest.substr(4, close - 4));
        }
        ++at;
    }
    return std::nullopt;
}

// Returns the text between the quotes as a view into `tag`. A hit counts only with a space before
// it and "=" after it: in ` stroke-width="2" width="24"` the first "width" follows a hyphen and is
// passed over, so the answer is "24".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool starts = at > 0 && IsSpace(tag[at - 1]);
        std::size_t cursor = at + name.size();
        while (cursor < tag.size() && IsSpace(tag[cursor])) {
            ++cursor;
        }
        if (starts && cursor + 1 < tag.size() && tag[cursor] == '=') {
            ++cursor;
            while (cursor < tag.size() && IsSpace(tag[cursor])) {
                ++cursor;
            }
            const char quote = cursor < tag.size() ? tag[cursor] : '\0';
            // A value without quotes, or without its closing quote, leaves `end` at `npos`, and
            // the search moves on to the next hit.
            const std::size_t end =
                (quote == '"' || quote == '\'') ? tag.find(quote, cursor + 1) : std::string_view::npos;
            if (end != std::string_view::npos) {
                return tag.substr(cursor + 1, end - cursor - 1);
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

/// A length in pixels: a plain number or one ending in "px". Other units and percentages give none.
std::optional<float> PixelLength(std::string_view text) {
    // `from_chars` doesn't skip leading space itself. It stops where the number ends, so "24px"
    // gives 24 and leaves "px" as the unit.
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && IsSpace(unit.back())) {
        unit.remove_suffix(1);
    }
    // Only trailing space was trimmed from the unit, so "24px " passes while "24 px" and "50%"
    // give none. `from_chars` also accepts "nan" and "inf"; the last two conditions turn those
    // away.
    if ((!unit.empty() && unit != "px") || !(value > 0.0f) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// All four numbers must parse, but only the last two are the size: "0 0 48 24" gives (48, 24).
// Text after the fourth number is ignored.
std::optional<Vector2> ViewBoxSize(std::string_view text) {
    std::array<float, ViewBoxNumbers> numbers{};
    for (float& number : numbers) {
        while (!text.empty() && IsSpace(text.front())) {
            text.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) {
            return std::nullopt;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    if (!(numbers[2] > 0.0f) || !(numbers[3] > 0.0f)) {
        return std::nullopt;
    }
    return Vector2(numbers[2], numbers[3]);
}

// Lets `SurfacePtr` free its surface on every way out of `Rasterize`, the throwing ones included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void CheckPixelSize(int width, int height) {
    if (width < 1 || height < 1 || width > Bitmap::MaxSide || height > Bitmap::MaxSide) {
        throw ArgumentOutOfRangeError(fmt::format("A drawing can't be rasterised at {} x {} pixels (1 to {} a side).",
                                                  width, height, Bitmap::MaxSide));
    }
}

} // namespace

Vector2 SvgRasterizer::IntrinsicSize(std::string_view svg) {
    const std::optional<std::string_view> tag = RootTag(svg);
    if (!tag) {
        throw ContentError("The drawing has no <svg> root element.");
    }
    const auto width = Attribute(*tag, "width");
    const auto height = Attribute(*tag, "height");
    const auto widthPixels = width ? PixelLength(*width) : std::nullopt;
    const auto heightPixels = height ? PixelLength(*height) : std::nullopt;
    // Both lengths must be usable. With only a width, or a height of "100%", the `viewBox` alone
    // decides and the width isn't used.
    if (widthPixels && heightPixels) {
        return {*widthPixels, *heightPixels};
    }
    const auto box = Attribute(*tag, "viewBox");
    if (const auto boxSize = box ? ViewBoxSize(*box) : std::nullopt) {
        return *boxSize;
    }
    throw ContentError("The drawing's <svg> root needs a width and height in pixels or a viewBox.");
}

Bitmap SvgRasterizer::RasterizeToHeight(std::string_view svg, int pixelHeight) {
    // The width isn't known yet, so 1 is passed to have only the height judged.
    CheckPixelSize(1, pixelHeight);
    const Vector2 size = IntrinsicSize(svg);
    // A drawing of 48 x 24 at 100 rows gives 48 * 100 / 24 = 200 columns.
    const float exactWidth = size.x * static_cast<float>(pixelHeight) / size.y;
    // Tested as a float, before rounding, because a huge value might not fit an int; infinity and
    // NaN fail the comparison too. The call then always throws, since its width is one above the
    // limit. A width just over `MaxSide` goes on, and `Rasterize` judges it once rounded.
    if (!(exactWidth < static_cast<float>(Bitmap::MaxSide) + 1.0f)) {
        CheckPixelSize(Bitmap::MaxSide + 1, pixelHeight);
    }
    // A very narrow drawing would round to nothing: 1 x 1000 at 100 rows gives 0.1, which is
    // raised to 1.
    return Rasterize(svg, std::max(1, RoundToInt(exactWidth)), pixelHeight);
}

Bitmap SvgRasterizer::Rasterize(std::string_view svg, int width, int height) {
    CheckPixelSize(width, height);
    // Called for its exceptions only: text without a root or a usable size is refused before SDL
    // reads it.
    IntrinsicSize(svg);
    // SDL takes the length as an int, so a longer text would be cut or turned negative by the cast
    // below.
    if (svg.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ContentError("The drawing is too large to read.");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SurfacePtr surface(stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr);
    // The loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded. It reads `svg` in place and owns no copy.
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    if (!surface) {
        throw ContentError(fmt::format("The drawing could not be read: {}", IMG_GetError()));
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on every platform.
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        throw ContentError(fmt::format("The drawing's pixels could not be converted: {}", SDL_GetError()));
    }
    const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
    // Rows may be padded, so the byte count comes from the pitch and not from the width times 4.
    const auto count = static_cast<std::size_t>(converted->pitch) * static_cast<std::size_t>(converted->h);
    const Bitmap drawn = Bitmap::FromTopDownRows({bytes, count}, converted->w, converted->h, converted->pitch);

    // The reader rounds its canvas up, so it can be a pixel larger than asked, or smaller on the fitted axis.
    Bitmap exact(width, height);
    // A drawing 50 rows high in a bitmap of 80 starts at row 15. One that is a pixel too large
    // gets -1 / 2, which truncates to 0, so the surplus lies beyond the far edge.
    exact.Blit(drawn, (width - drawn.Width()) / 2, (height - drawn.Height()) / 2);
    return exact;
}

std::vector<std::string> SvgRasterizer::UnsupportedElements(std::string_view svg) {
    std::vector<std::string> found;
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        if (svg.substr(at).starts_with("<!--")) {
            // `npos` is the largest value, so an unclosed comment gives the last character and the
            // search from `at + 1` ends. Otherwise scanning resumes at "-->", past any tags inside
            // the comment.
            at = std::min(svg.find("-->", at), svg.size() - 1);
            continue;
        }
        std::size_t end = at + 1;
        while (end < svg.size() && IsNameChar(svg[end])) {
            ++end;
        }
        // Empty for "</use>", "<?xml" and "<!DOCTYPE", as "/", "?" and "!" aren't name characters;
        // an empty name matches nothing.
        const std::string_view name = svg.substr(at + 1, end - at - 1);
        const bool skipped = name == ForeignObject ||
                             std::find(SkippedElements.begin(), SkippedElements.end(), name) != SkippedElements.end();
        if (skipped && std::find(found.begin(), found.end(), name) == found.end()) {
            found.emplace_back(name);
        }
    }
    return found;
}

} // namespace engine
