#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Object.h"

namespace engine {

class Shader;
class Texture;

/// A shader with the values it draws with, shared by every renderer that uses it (`std::shared_ptr`), so that a
/// room's renderers draw in few state changes. Change a material and every renderer using it changes; to vary one
/// renderer, give it a `MaterialPropertyBlock`, or `Clone` the material. Main thread only.
///
/// Common names: "_Color" (tint, times the vertex colours), "_MainTex" (texture, times the colour), "_Alpha"
/// (opacity of transparent shaders), "_OutlineColor" and "_OutlineWidth" (outline shader), "_ScrollSpeed".
class Material final : public Object {
public:
    explicit Material(Shader& shader, std::string name = {});

    /// The material described by `assets/materials/<name>.json`, loaded once and shared. The file names its shader
    /// and may set "queue" and "properties" (numbers, "#RRGGBB[AA]" colours, [x, y, z, w] vectors, texture paths
    /// under assets ending in ".png"). Throws `Error` naming the file and the place for anything wrong in it.
    static std::shared_ptr<Material> Load(std::string_view name);

    /// A new material with this one's shader, queue and values.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Shader& GetShader() const { return *_shader; }
    void SetShader(Shader& shader) { _shader = &shader; }

    /// The queue it draws in: its own when set, else its shader's. 2000 is opaque geometry; 3000 and above are drawn
    /// after it, sorted back to front, as transparent.
    int RenderQueue() const;
    /// A negative queue goes back to the shader's.
    void SetRenderQueue(int queue) { _queue = queue; }
    bool IsTransparent() const { return RenderQueue() >= TransparentQueue; }

    void SetFloat(std::string_view name, float value);
    /// Takes an authored (sRGB-encoded) colour; shaders see it in linear light.
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view name, float x, float y);

    /// Zero (or null) for a value never set.
    float GetFloat(std::string_view name) const;
    /// The colour as it was set (authored); white when never set.
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    /// "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    const ShaderValues& Values() const { return _values; }
    /// A number fixed at creation that orders materials the same way in every run (draw batching).
    std::uint64_t SortKey() const { return _sortKey; }

    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;

private:
    std::string _name;
    Shader* _shader;
    int _queue = -1;
    ShaderValues _values;
    std::map<int, Color> _authoredColors;
    std::uint64_t _sortKey;
};

} // namespace engine
