#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// One value handed to a shader uniform: a float (also read by integer uniforms), four floats, a 4x4 matrix, a
/// texture or an array of four-float vectors.
struct ShaderValue {
    enum class Kind : unsigned char { Float, Vector, Matrix, Texture, VectorArray };

    Kind kind = Kind::Float;
    std::array<float, 16> numbers{};
    std::shared_ptr<Texture> texture;
    std::vector<float> array; // VectorArray: four floats per element
};

/// A small table of shader values by property id (see `Shader::PropertyToID`), kept sorted by id. Materials,
/// property blocks and the global values each hold one. `Version()` moves on with every change, so that a program
/// can tell whether what it uploaded is still current.
class ShaderValues {
public:
    void SetFloat(int id, float value);
    void SetVector(int id, float x, float y, float z, float w);
    void SetMatrix(int id, const float (&columnMajor)[16]);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    /// `xyzw` holds four floats per element; the storage is reused when the length stays, so that a value set
    /// every frame allocates nothing.
    void SetVectorArray(int id, std::span<const float> xyzw);
    /// Removes one value; nothing when it is absent.
    void Remove(int id);
    void Clear();

    /// The value of `id`, or null.
    const ShaderValue* Find(int id) const;
    bool Empty() const { return _entries.empty(); }

    struct Entry {
        int id;
        ShaderValue value;
    };
    const std::vector<Entry>& Entries() const { return _entries; }

    std::uint64_t Version() const { return _version; }

private:
    ShaderValue& Slot(int id, ShaderValue::Kind kind);

    std::vector<Entry> _entries;
    std::uint64_t _version = NextVersion();

    static std::uint64_t NextVersion();
};

} // namespace engine
