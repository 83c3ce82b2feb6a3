#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Texture;

/// Values that one renderer lays over its shared materials without copying them (a tint, a highlight). Set on a
/// renderer with `Renderer::SetPropertyBlock`; the renderer keeps its own copy.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    /// Takes an authored (sRGB-encoded) colour.
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void Clear() { _values.Clear(); }
    bool IsEmpty() const { return _values.Empty(); }

    /// The value of `name` as set, or null.
    const ShaderValue* Find(std::string_view name) const;
    const ShaderValues& Values() const { return _values; }

private:
    ShaderValues _values;
};

} // namespace engine
