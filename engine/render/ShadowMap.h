#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DynamicBatch.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Light;
class Renderer;

/// The key light's depth image over the part of the world the main camera sees, out to the shadow distance. It is
/// drawn again only when something that shapes it changed: a caster moved, appeared or went, the light turned, the
/// camera's view moved, or the quality settings changed. Casters that stood still for a while are kept in a depth
/// image of their own, drawn only when they change; while something moves, a redraw copies that image and draws the
/// moving casters over it. Sampled with the device's filtered depth comparison.
class ShadowMap final : public Texture {
public:
    ShadowMap();
    ~ShadowMap() override;

    /// Brings the map up to date for `light` seen around `camera`, and sets the shaders' shadow values (strength 0
    /// when there are no shadows). `renderers` are the candidates to cast; of those, only casters whose shadow can fall
    /// where one of `viewers` looks are drawn.
    void Update(const Light* light, const Camera* camera, const std::vector<Renderer*>& renderers,
                std::span<const Camera* const> viewers);

    /// How often the map was drawn so far.
    std::uint64_t RenderCount() const { return _renders; }

    unsigned NativeHandle() override;

    /// Frees the GPU objects (device shutdown).
    void Release();

private:
    /// What is known of a caster's motion: its last pose and mesh, and how many updates since either changed.
    struct Motion {
        std::uint64_t pose = 0;
        std::uint64_t mesh = 0;
        std::uint32_t stillUpdates = 0;
        std::uint64_t seen = 0;
    };

    void EnsureTarget(int resolution);
    void EnsureStillTarget();
    /// Whether `renderer` moved lately, after noting its pose and mesh for this update.
    bool Moving(const Renderer& renderer);
    void Draw(unsigned framebuffer, const float (&lightViewProjection)[16], const std::vector<Renderer*>& casters,
              bool clear);

    unsigned _framebuffer = 0;
    unsigned _stillFramebuffer = 0;
    unsigned _stillDepth = 0;
    std::uint64_t _stillSignature = 0;
    std::uint64_t _updates = 0;
    std::vector<Renderer*> _still;
    std::vector<Renderer*> _moving;
    std::unordered_map<const Renderer*, Motion> _motion;
    DynamicBatch _batch{true};
    struct Viewer;
    std::vector<Viewer> _viewers;
    std::uint64_t _targetGeneration = 0;
    int _resolution = 0;
    float _texelsPerUnit = 0.0f; // of the last update
    std::uint64_t _signature = 0;
    std::uint64_t _renders = 0;
};

} // namespace engine
