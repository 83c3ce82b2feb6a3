#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The key light: a directional light shining along its object's forward axis, with soft shadows when it asks for
/// them and the quality settings allow them. Only the first enabled light lights the world; the sky-and-ground
/// ambient lives in `RenderSettings`.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The light that lights the world now: the first one enabled, or null.
    static Light* Main();

    /// As authored (sRGB-encoded).
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    bool Shadows() const { return _shadows; }
    void SetShadows(bool shadows) { _shadows = shadows; }
    /// How dark a full shadow is, from 0 (none) to 1 (no key light at all).
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }
    /// Depth offset against self-shadowing, in shadow-map depth units (0 to 1 over the light's range).
    float ShadowBias() const { return _shadowBias; }
    void SetShadowBias(float bias) { _shadowBias = bias; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Color _color{1.0f, 0.93f, 0.80f, 1.0f}; // warm
    float _intensity = 1.1f;
    bool _shadows = true;
    float _shadowStrength = 0.8f;
    float _shadowBias = 0.0015f;
};

} // namespace engine
