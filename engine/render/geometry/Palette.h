#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/math/Color.h"

namespace engine {

/// A colour name that the palette does not know; the message names it.
class UnknownColorError : public ArgumentOutOfRangeError {
public:
    explicit UnknownColorError(std::string name);

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

/// The one palette of the world and the interface. A name is a base colour ("oak") or a step of one: "oak+1" and
/// "oak+2" are lighter, "oak-1" and "oak-2" darker. Lighter steps keep the hue and lift lightness towards white;
/// darker steps lower lightness and gain a little saturation, so that shaded wood stays warm instead of going grey.
/// Steps are strictly ordered by luminance. Stateless and safe from any thread.
class Palette {
public:
    /// How far a step may go either way.
    static constexpr int MaxStep = 2;

    /// The colour as written in content and the interface (sRGB-encoded, opaque). Throws `UnknownColorError`.
    static Color Srgb(std::string_view name);
    /// The same colour in linear light, as vertices and lighting want it. Throws `UnknownColorError`.
    static Color Linear(std::string_view name);
    /// True when `Srgb(name)` would succeed.
    static bool Contains(std::string_view name);
    /// The base names, in the palette's order (steps excluded).
    static std::span<const std::string_view> BaseNames();

    /// The sRGB transfer curve and its inverse, per channel in [0, 1].
    static float SrgbToLinear(float encoded);
    static float LinearToSrgb(float linear);
    /// Relative luminance (Rec. 709 weights) of a linear colour.
    static float Luminance(const Color& linear);
};

} // namespace engine
