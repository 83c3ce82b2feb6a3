/*
 * Stores per-renderer values under the same property ids that materials use, so that a name set
 * here refers to the same shader property.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    _values.SetFloat(Shader::PropertyToID(name), value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    // Only the linear vector is kept, so Find returns converted numbers for a colour, not the
    // authored ones.
    SetVector(name, Shader::LinearColor(value));
}

void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& v) {
    _values.SetVector(Shader::PropertyToID(name), v.x, v.y, v.z, v.w);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    _values.SetTexture(Shader::PropertyToID(name), std::move(texture));
}

const ShaderValue* MaterialPropertyBlock::Find(std::string_view name) const {
    return _values.Find(Shader::PropertyToID(name));
}

} // namespace engine
