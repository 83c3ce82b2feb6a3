#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// One value handed to a shader uniform: a float, four floats, a 4x4 matrix or a texture.
struct ShaderValue {
    enum class Kind : unsigned char { Float, Vector, Matrix, Texture };

    Kind kind = Kind::Float;
    std::array<float, 16> numbers{};
    std::shared_ptr<Texture> texture;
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
