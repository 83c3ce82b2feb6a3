#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Light;
class Renderer;

/// The key light's depth image over the part of the world the main camera sees, out to the shadow distance. It is
/// drawn again only when something that shapes it changed: a caster moved, appeared or went, the light turned, the
/// camera's view moved, or the quality settings changed. Sampled with the device's filtered depth comparison.
class ShadowMap final : public Texture {
public:
    ShadowMap() = default;
    ~ShadowMap() override;

    /// Brings the map up to date for `light` seen around `camera`, and sets the shaders' shadow values (strength 0
    /// when there are no shadows). `renderers` are the candidates to cast.
    void Update(const Light* light, const Camera* camera, const std::vector<Renderer*>& renderers);

    /// How often the map was drawn so far.
    std::uint64_t RenderCount() const { return _renders; }

    unsigned NativeHandle() override;

    /// Frees the GPU objects (device shutdown).
    void Release();

private:
    void EnsureTarget(int resolution);
    void Draw(const float (&lightViewProjection)[16], const std::vector<Renderer*>& casters);

    unsigned _framebuffer = 0;
    std::uint64_t _targetGeneration = 0;
    int _resolution = 0;
    std::uint64_t _signature = 0;
    std::uint64_t _renders = 0;
    std::vector<Renderer*> _casters;
};

} // namespace engine
