/*
 * Converts rotations and colours between JSON and engine values, and words the errors for JSON of
 * the wrong kind. Rotations come in as Euler degrees or as four components, and Euler input
 * becomes a product of three single-axis turns. Colours pass through a pair of hex functions that
 * divide by the same constant, so text made by one parses back to equal floats. Bad input is
 * reported by throwing, before the caller's value is assigned.
 */
#include "engine/core/types/ValueTraits.h"

#include <cmath>

namespace engine {
namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr int ChannelSteps = 255;

// Hamilton product, which is not commutative: swapping a and b gives a different rotation.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Builds a unit quaternion from the half angle; axis indexes parts, so it must be 0, 1 or 2. For
// axis 1 and 90 degrees, half is 45 degrees and the result is about (0, 0.707, 0, 0.707).
Quaternion AboutAxis(int axis, float degrees) {
    const float half = degrees * DegreesToRadians * 0.5f;
    Quaternion turn(0, 0, 0, std::cos(half));
    float* parts[] = {&turn.x, &turn.y, &turn.z};
    *parts[axis] = std::sin(half);
    return turn;
}

// Accepts both letter cases; -1 marks a non-digit, which callers must test before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return "a number";
    // Binary and discarded values end up here.
    default:
        return "an unreadable value";
    }
}

void ThrowWrongKind(std::string_view expected, const nlohmann::json& found) {
    throw JsonValueError(fmt::format("expected {}, found {}", expected, JsonKindName(found)));
}

Quaternion QuaternionFromEulerDegrees(const Vector3& degrees) {
    constexpr int x = 0, y = 1, z = 2;
    return Multiply(Multiply(AboutAxis(y, degrees.y), AboutAxis(x, degrees.x)), AboutAxis(z, degrees.z));
}

void ValueTraits<Quaternion>::Write(const Quaternion& value, nlohmann::json& out, JsonWriter&) {
    out = nlohmann::json::array({value.x, value.y, value.z, value.w});
}

void ValueTraits<Quaternion>::Read(const nlohmann::json& in, Quaternion& value, JsonReader& reader) {
    // The defaults form the identity rotation, so an object lacking some keys keeps 0 for x, y, z
    // and 1 for w.
    std::array<float, 4> parts{0, 0, 0, 1};
    if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            ValueTraits<float>::Read(in[i], parts[i], reader);
        }
        // The element count alone picks the meaning: [0, 90, 0] is a quarter turn about y, while
        // four numbers are taken as x, y, z, w.
        value = in.size() == 3 ? QuaternionFromEulerDegrees({parts[0], parts[1], parts[2]})
                               : Quaternion(parts[0], parts[1], parts[2], parts[3]);
        return;
    }
    if (in.is_object()) {
        constexpr const char* names[] = {"x", "y", "z", "w"};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (auto found = in.find(names[i]); found != in.end()) {
                ValueTraits<float>::Read(*found, parts[i], reader);
            }
        }
        value = Quaternion(parts[0], parts[1], parts[2], parts[3]);
        return;
    }
    ThrowWrongKind("Euler degrees [x, y, z] or [x, y, z, w]", in);
}

std::array<float, 4> ParseHexColor(std::string_view text) {
    constexpr std::size_t rgb = 7, rgba = 9;
    if (text.empty() || text.front() != '#' || (text.size() != rgb && text.size() != rgba)) {
        throw JsonValueError(fmt::format("\"{}\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text));
    }
    std::array<float, 4> channels{0, 0, 0, 1};
    // Seven characters give three passes and leave alpha at 1; nine give four. In "#FF8000" the
    // second pass reads "80", 8 * 16 + 0 = 128, giving about 0.502.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            throw JsonValueError(fmt::format("\"{}\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text));
        }
        channels[i] = static_cast<float>(high * 16 + low) / ChannelSteps;
    }
    return channels;
}

std::string HexColorText(const std::array<float, 4>& channels) {
    std::string text = "#";
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const float scaled = channels[i] * ChannelSteps;
        const float step = std::round(scaled);
        // The negated range test also catches NaN. The division must restore the exact float: 0.5
        // scales to 127.5, rounds to 128 and returns as about 0.502, so the result is empty and
        // the colour is written as an array.
        if (!(step >= 0 && step <= ChannelSteps) || static_cast<float>(step) / ChannelSteps != channels[i]) {
            return {};
        }
        // Full alpha is left out, since parsing the short form restores it as 1.
        if (i == 3 && step == ChannelSteps) {
            break;
        }
        text += fmt::format("{:02X}", static_cast<int>(step));
    }
    return text;
}

} // namespace engine
