/*
 * Turns a parsed sidecar document into a `SpriteMetadata` and refuses whatever it doesn't
 * recognise. `FromContent` walks the root's keys and hands each value to the reader for its shape.
 * The readers carry a JSON pointer along, from which `file.Where` makes the place that an error
 * names. A field that is absent keeps the struct's default, and the first problem throws, so a
 * caller never gets a half-read result.
 */
#include "engine/render/sprites/SpriteMetadata.h"

#include <array>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Side {
    std::string_view name;
    // A pointer to member lets the table choose where a width goes: "bottom" holds `&Vector4::y`,
    // so its number lands in `border.y`.
    float Vector4::* component;
};

constexpr std::array<Side, 4> Sides{{
    {"left", &Vector4::x},
    {"bottom", &Vector4::y},
    {"right", &Vector4::z},
    {"top", &Vector4::w},
}};

float NumberAt(const ContentFile& file, const Json& value, const std::string& pointer) {
    if (!value.is_number()) {
        throw ContentError(fmt::format("{}: expected a number", file.Where(pointer)));
    }
    // Whole numbers and fractions both get here, and both are narrowed to float.
    return value.get<float>();
}

Vector4 ReadBorder(const ContentFile& file, const Json& value, const std::string& pointer) {
    if (!value.is_object()) {
        throw ContentError(fmt::format("{}: a border is an object of sides", file.Where(pointer)));
    }
    Vector4 border;
    for (const auto& [key, width] : value.items()) {
        const std::string at = pointer + "/" + ContentFile::PointerStep(key);
        const auto side = std::find_if(Sides.begin(), Sides.end(), [&](const Side& s) { return s.name == key; });
        if (side == Sides.end()) {
            throw ContentError(fmt::format("{}: unknown side \"{}\"", file.Where(at), key));
        }
        const float pixels = NumberAt(file, width, at);
        if (pixels < 0.0f) {
            throw ContentError(fmt::format("{}: a border side can't be negative", file.Where(at)));
        }
        border.*(side->component) = pixels;
    }
    return border;
}

Vector2 ReadPivot(const ContentFile& file, const Json& value, const std::string& pointer) {
    // The size is tested before the indexing below, because `operator[]` on a const JSON array
    // doesn't check its bounds.
    if (!value.is_array() || value.size() != 2) {
        throw ContentError(fmt::format("{}: a pivot is [x, y]", file.Where(pointer)));
    }
    return {NumberAt(file, value[0], pointer + "/0"), NumberAt(file, value[1], pointer + "/1")};
}

} // namespace

SpriteMetadata SpriteMetadata::FromContent(const ContentFile& file) {
    const Json& root = file.Root();
    if (!root.is_object()) {
        throw ContentError(fmt::format("{}: sprite settings are a JSON object", file.Where("")));
    }
    SpriteMetadata metadata;
    for (const auto& [key, value] : root.items()) {
        const std::string pointer = "/" + ContentFile::PointerStep(key);
        if (key == "border") {
            metadata.border = ReadBorder(file, value, pointer);
        } else if (key == "pivot") {
            metadata.pivot = ReadPivot(file, value, pointer);
        } else if (key == "pixelsPerUnit") {
            metadata.pixelsPerUnit = NumberAt(file, value, pointer);
            // The test runs on the narrowed value, so a positive number too small for a float,
            // such as 1e-60, has become 0 and is refused too.
            if (!(metadata.pixelsPerUnit > 0.0f)) {
                throw ContentError(fmt::format("{}: pixels per unit must be above 0", file.Where(pointer)));
            }
        } else {
            throw ContentError(fmt::format("{}: unknown field \"{}\"", file.Where(pointer), key));
        }
    }
    return metadata;
}

} // namespace engine
