#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

/// How a shader's geometry meets the depth and colour buffers. Set in the shader file by `#pragma` lines.
struct RenderState {
    enum class Cull : unsigned char { Back, Front, Off };
    enum class Blend : unsigned char { Off, Alpha, Premultiplied, Additive };

    Cull cull = Cull::Back;
    Blend blend = Blend::Off;
    bool depthWrite = true;
    bool depthTest = true;
    bool castsShadows = true;
    /// The shader reads positions and normals only through the object matrices, so small meshes may be drawn
    /// together moved into world space (`#pragma batch on`).
    bool batch = false;
    /// The shader has a cheaper twin, built with `UNTEXTURED` defined, for materials that set no "_MainTex"
    /// (`#pragma untextured on`): it skips the sample of the white texture that such materials read.
    bool untextured = false;
    /// The render queue of materials that don't choose their own; 3000 and above draw as transparent.
    int queue = 2000;

    bool operator==(const RenderState&) const = default;
};

/// A shader file that can't be read or built; the message names the file and the line.
class ShaderError : public Error {
public:
    using Error::Error;
};

/// The text of one shader as GLSL ES 3.00 for both stages, read from `<name>.glsl` in a shaders folder.
///
/// A file holds both stages: code inside `#ifdef VERTEX` runs per vertex, inside `#ifdef FRAGMENT` per fragment.
/// `#include "file.glsl"` pastes another file of the same folder once (later includes of it are skipped); the name
/// must be a plain file name. Render-state lines, removed from the text:
///   #pragma cull back|front|off      #pragma blend off|alpha|premultiplied|additive
///   #pragma zwrite on|off            #pragma ztest on|off
///   #pragma shadows on|off           #pragma queue N
///   #pragma batch on|off             #pragma untextured on|off
///   #pragma property NAME V1 [V2 V3 V4]   (the value a uniform has when nothing sets it)
class ShaderSource {
public:
    /// Reads `<folder>/<name>.glsl` and its includes. Throws `ShaderError` for a missing file, a bad include or a
    /// bad pragma; `name` must be a plain file name.
    static ShaderSource Load(const std::filesystem::path& folder, std::string_view name);
    /// Builds from `text` (standing for `fileName` in messages); includes resolve in `folder`.
    static ShaderSource Parse(std::string_view text, std::string_view fileName, const std::filesystem::path& folder);

    const std::string& Body() const { return _body; }
    const RenderState& State() const { return _state; }

    /// A uniform's value when no material, block or global sets it.
    struct Default {
        std::string name;
        std::array<float, 4> value{};
    };
    const std::vector<Default>& Defaults() const { return _defaults; }

    /// The complete text of one stage, starting with the version line.
    std::string VertexText() const;
    std::string FragmentText() const;

    /// This source with `#define NAME 1` at the top of both stages.
    ShaderSource WithDefine(std::string_view name) const;

    /// Whether `name` is a plain file name (letters, digits, '_', '-', '.', not starting with '.').
    static bool IsPlainName(std::string_view name);

private:
    std::string _body;
    std::string _defines;
    RenderState _state;
    std::vector<Default> _defaults;
};

} // namespace engine
