#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Texture;

/// A GPU program built from `assets/shaders/<name>.glsl` (see `ShaderSource`), with the render state its pragmas
/// set. Shaders are found by name, built once and live for the whole run; their programs are rebuilt after a device
/// change. Main thread only.
///
/// Uniforms take their values by property name, first from a renderer's property block, then from the material,
/// then from the global values set here, else zero (a missing texture reads white). Colours are given as authored
/// (sRGB-encoded) and reach shaders in linear light.
class Shader {
public:
    /// The shader of that name, read and (when the device is up) built at the first call. Throws `ShaderError` for
    /// a missing or broken file or for GLSL that doesn't compile, with the device's message.
    static Shader& Find(std::string_view name);

    const std::string& Name() const { return _name; }
    const RenderState& State() const { return _source.State(); }
    /// The render queue of materials that don't choose their own.
    int RenderQueue() const { return _source.State().queue; }
    /// A number fixed when the shader was first found, ordering shaders the same way in every run.
    std::uint64_t SortKey() const { return _sortKey; }
    /// The twin that draws materials without "_MainTex" alike but skips the texture's sample; null when the file
    /// declares none (`#pragma untextured on`).
    Shader* Untextured() const { return _untextured; }

    /// A small number standing for a property name, equal for equal names within the run.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToProperty(int id);

    // Global values, seen by every shader that declares the uniform and by no material overriding it.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    /// Takes an authored (sRGB-encoded) colour; alpha stays as it is.
    static void SetGlobalColor(std::string_view name, const Color& value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    /// An integer for `int` uniforms (kept as a float, exact up to 2^24).
    static void SetGlobalInt(int id, int value);
    /// Elements of a `vec4` array uniform, from its first; a shorter array leaves the rest of the uniform at zero.
    static void SetGlobalVectorArray(int id, std::span<const Vector4> values);
    /// Zero when never set.
    static int GetGlobalInt(int id);
    /// Empty when never set.
    static std::span<const float> GetGlobalVectorArray(int id);
    /// Zero (or null) when never set.
    static float GetGlobalFloat(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    static const ShaderValues& Globals();

    /// The sRGB curve, as colour setters apply it.
    static Vector4 LinearColor(const Color& authored);

    // For the renderer ----------------------------------------------------------------------------------------
    /// Makes the program current and uploads what changed since its last use: the values of `material`, then of
    /// `block` (may be null) over them, and the globals under both. False when the program can't be used.
    bool Bind(const ShaderValues& material, const ShaderValues* block);
    /// Sets the object's matrices for the next draw; `objectToWorld` column-major.
    void SetObjectMatrices(const float (&objectToWorld)[16], const float (&normalMatrix)[16]);
    /// Drops the program (device shutdown); the next `Bind` rebuilds it.
    void ReleaseProgram();

    ~Shader();

private:
    struct Uniform {
        int id;
        int location;
        unsigned type;
        int count;
        int unit; // texture unit of a sampler, else -1
    };

    Shader(std::string name, ShaderSource source);
    void Build();
    void Upload(const Uniform& uniform, const ShaderValue* value);
    const ShaderValue* Resolve(int id, const ShaderValues& material, const ShaderValues* block) const;

    std::string _name;
    ShaderSource _source;
    std::uint64_t _sortKey;
    Shader* _untextured = nullptr;
    unsigned _program = 0;
    std::uint64_t _generation = 0;
    std::vector<Uniform> _uniforms;
    ShaderValues _defaults;
    int _objectToWorld = -1;
    int _normalMatrix = -1;
    const ShaderValues* _lastMaterial = nullptr;
    const ShaderValues* _lastBlock = nullptr;
    std::uint64_t _lastMaterialVersion = 0;
    std::uint64_t _lastBlockVersion = 0;
    std::uint64_t _lastGlobalsVersion = 0;
};

} // namespace engine
