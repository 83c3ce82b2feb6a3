#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/DynamicBatch.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Casters up to this far towards the light from the view still throw their shadow into it.
constexpr float CasterMargin = 40.0f;
constexpr float SlopeOffset = 2.0f;
constexpr float ConstantOffset = 4.0f;
// Receivers look their shadow up this many texels off their surface.
constexpr float NormalOffsetTexels = 1.5f;
// Receivers take four filtered taps a texel and a half apart: a caster's outline may stray by a texel unseen.
constexpr float CasterToleranceTexels = 1.0f;
// A caster that kept its pose and mesh for this many updates joins the image of the still ones.
constexpr std::uint32_t SettleUpdates = 30;
constexpr std::uint64_t FnvOffset = 1469598103934665603ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

struct Signature {
    std::uint64_t value = FnvOffset;
    void Add(std::uint64_t number) {
        for (int i = 0; i < 8; ++i) {
            value = (value ^ ((number >> (i * 8)) & 0xFF)) * FnvPrime;
        }
    }
    void Add(float number) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
};

bool CastsShadow(const Material* material) {
    return material != nullptr && !material->IsTransparent() && material->GetShader().State().castsShadows;
}

bool CastsShadow(const Renderer& renderer) {
    const Mesh* mesh = renderer.DrawnMesh();
    if (!renderer.CastShadows() || mesh == nullptr || renderer.IsInsideCanvas()) {
        return false;
    }
    for (std::size_t i = 0; i < mesh->SubMeshes().size(); ++i) {
        if (CastsShadow(renderer.MaterialFor(i, *mesh))) {
            return true;
        }
    }
    return false;
}

// The corners of what `camera` sees from its near plane out to the shadow distance, in world space.
std::array<glm::vec3, 8> ViewCorners(const Camera& camera, float distance) {
    const float nearZ = camera.NearClipPlane();
    const float farZ = std::min(camera.FarClipPlane(), nearZ + distance);
    const float aspect = camera.Aspect();
    const Transform& transform = camera.GetTransform();
    const glm::mat4 pose = render::ToGlm(Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()));
    std::array<glm::vec3, 8> corners;
    int index = 0;
    for (const float z : {nearZ, farZ}) {
        const float halfHeight = camera.Orthographic() ? camera.OrthographicSize()
                                                       : std::tan(camera.FieldOfView() * 3.14159265f / 360.0f) * z;
        const float halfWidth = halfHeight * aspect;
        for (const float sy : {-1.0f, 1.0f}) {
            for (const float sx : {-1.0f, 1.0f}) {
                corners[index++] = glm::vec3(pose * glm::vec4(sx * halfWidth, sy * halfHeight, z, 1.0f));
            }
        }
    }
    return corners;
}

void SetNoShadows() {
    static const int params = Shader::PropertyToID("_ShadowParams");
    Shader::SetGlobalVector(params, {0.0f, 0.0f, 0.0f, 0.0f});
}

} // namespace

/// A camera that shows shadows: the layers it draws and its view's planes.
struct ShadowMap::Viewer {
    std::uint32_t mask;
    render::Frustum frustum;
};

ShadowMap::ShadowMap() = default;

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (_framebuffer != 0 && RenderDevice::IsCurrent(_targetGeneration)) {
        GraphicsState::Invalidate();
        glDeleteFramebuffers(1, &_framebuffer);
        if (_stillFramebuffer != 0) {
            glDeleteFramebuffers(1, &_stillFramebuffer);
            glDeleteRenderbuffers(1, &_stillDepth);
        }
    }
    _framebuffer = 0;
    _stillFramebuffer = 0;
    _stillDepth = 0;
    _stillSignature = 0;
    _resolution = 0;
    _signature = 0;
    DeleteHandle();
}

unsigned ShadowMap::NativeHandle() {
    return HasCurrentHandle() ? EnsureHandle() : 0;
}

void ShadowMap::EnsureTarget(int resolution) {
    if (_framebuffer != 0 && RenderDevice::IsCurrent(_targetGeneration) && resolution == _resolution) {
        return;
    }
    Release();
    _width = _height = _resolution = resolution;
    SetFilter(FilterMode::Bilinear);
    SetWrap(WrapMode::Clamp);
    const unsigned texture = EnsureHandle();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    _targetGeneration = RenderDevice::Generation();
    GraphicsState::BindFramebuffer(_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::EnsureStillTarget() {
    if (_stillFramebuffer != 0) {
        return;
    }
    glGenRenderbuffers(1, &_stillDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _stillDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _resolution, _resolution);
    glGenFramebuffers(1, &_stillFramebuffer);
    GraphicsState::BindFramebuffer(_stillFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _stillDepth);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

bool ShadowMap::Moving(const Renderer& renderer) {
    const std::uint64_t pose = renderer.GetTransform().PoseVersion();
    const std::uint64_t mesh = renderer.DrawnMesh()->Version();
    auto [entry, added] = _motion.try_emplace(&renderer);
    Motion& motion = entry->second;
    if (added) {
        // New to the map: still until it is seen to move.
        motion = {pose, mesh, SettleUpdates, _updates};
        return false;
    }
    motion.seen = _updates;
    if (motion.pose != pose || motion.mesh != mesh) {
        motion.pose = pose;
        motion.mesh = mesh;
        motion.stillUpdates = 0;
    } else if (motion.stillUpdates < SettleUpdates) {
        ++motion.stillUpdates;
    }
    return motion.stillUpdates < SettleUpdates;
}

void ShadowMap::Update(const Light* light, const Camera* camera, const std::vector<Renderer*>& renderers,
                       std::span<const Camera* const> viewers) {
    if (light == nullptr || camera == nullptr || !light->Shadows() || !QualitySettings::Shadows() ||
        light->ShadowStrength() <= 0.0f) {
        SetNoShadows();
        return;
    }
    const int resolution = QualitySettings::ShadowResolution();
    EnsureTarget(resolution);

    // Light space: the light's rotation, looking along its forward axis.
    const glm::mat4 toLight = glm::inverse(render::ToGlm(Matrix4x4::Rotate(light->GetTransform().Rotation())));
    glm::vec3 lo(1e30f);
    glm::vec3 hi(-1e30f);
    for (const glm::vec3& corner : ViewCorners(*camera, QualitySettings::ShadowDistance())) {
        const glm::vec3 p = glm::vec3(toLight * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo.z -= CasterMargin;
    // A square box whose corner moves in whole texels, so that the shadow's edges don't crawl as the view pans.
    const float size = std::max(hi.x - lo.x, hi.y - lo.y);
    const float texel = size / static_cast<float>(resolution);
    const float centerX = std::floor((lo.x + hi.x) * 0.5f / texel) * texel;
    const float centerY = std::floor((lo.y + hi.y) * 0.5f / texel) * texel;
    const glm::mat4 projection = render::Orthographic(size * 0.5f, size * 0.5f, lo.z, hi.z);
    glm::mat4 center(1.0f);
    center[3] = glm::vec4(-centerX, -centerY, 0.0f, 1.0f);
    const glm::mat4 lightViewProjection = projection * center * toLight;

    const render::Frustum frustum(lightViewProjection);
    ++_updates;
    _still.clear();
    _moving.clear();
    _texelsPerUnit = static_cast<float>(resolution) / size;
    Signature signature;
    signature.Add(static_cast<std::uint64_t>(resolution));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            signature.Add(lightViewProjection[column][row]);
        }
    }
    _viewers.clear();
    for (const Camera* viewer : viewers) {
        const glm::mat4 viewProjection =
            render::ToGlm(viewer->ProjectionMatrix()) * render::ToGlm(viewer->WorldToCameraMatrix());
        _viewers.push_back({viewer->CullingMask(), render::Frustum(viewProjection)});
    }
    // A caster's shadow falls away from the light, at most the box's depth: the caster's box drawn out that far (and
    // a few texels wider, for the filter's taps) must meet some viewer's view, or no pixel shown can use it.
    // Nor can it fall below the lowest surface there is: a light from above ends the sweep where the caster's top
    // has come down to the bottom of the world.
    const Vector3 along = light->GetTransform().Forward();
    float bottom = 1e30f;
    if (along.y < -1e-3f) {
        for (const Renderer* renderer : renderers) {
            if (renderer->DrawnMesh() != nullptr && !renderer->IsInsideCanvas()) {
                bottom = std::min(bottom, renderer->GetBounds().Min().y);
            }
        }
    }
    const float depth = hi.z - lo.z;
    const float reach = texel * 8.0f;
    const auto seen = [&](const Renderer& renderer) {
        Bounds swept = renderer.GetBounds();
        Bounds far = swept;
        const float fall = along.y < -1e-3f ? (swept.Max().y - bottom) / -along.y : depth;
        far.SetCenter(far.Center() + along * std::clamp(fall, 0.0f, depth));
        swept.Encapsulate(far);
        swept.Expand(reach);
        const std::uint32_t layer = Layers::Bit(renderer.GetSceneObject().Layer());
        return std::any_of(_viewers.begin(), _viewers.end(), [&](const Viewer& viewer) {
            return (viewer.mask & layer) != 0 && viewer.frustum.Overlaps(swept);
        });
    };
    Signature moving;
    for (Renderer* renderer : renderers) {
        if (CastsShadow(*renderer) && frustum.Overlaps(renderer->GetBounds()) && seen(*renderer)) {
            Signature& into = Moving(*renderer) ? moving : signature;
            (&into == &moving ? _moving : _still).push_back(renderer);
            into.Add(renderer->GetTransform().PoseVersion());
            into.Add(renderer->DrawnMesh()->Version());
        }
    }
    // Casters gone from the map are forgotten (a later one at the same address then starts afresh).
    std::erase_if(_motion, [this](const auto& entry) { return entry.second.seen != _updates; });
    signature.Add(static_cast<std::uint64_t>(_still.size()));
    const std::uint64_t still = signature.value;
    signature.Add(moving.value);
    signature.Add(static_cast<std::uint64_t>(_moving.size()));

    if (signature.value != _signature) {
        _signature = signature.value;
        ++_renders;
        float matrix[16];
        render::CopyTo(lightViewProjection, matrix);
        if (_moving.empty()) {
            Draw(_framebuffer, matrix, _still, true);
        } else {
            // The depth test keeps the nearest caster whatever the order, so still ones drawn apart and copied in
            // give the very same image.
            EnsureStillTarget();
            if (still != _stillSignature) {
                _stillSignature = still;
                Draw(_stillFramebuffer, matrix, _still, true);
            }
            GraphicsState::BindFramebuffer(_framebuffer);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillFramebuffer);
            {
                [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
                glBlitFramebuffer(0, 0, _resolution, _resolution, 0, 0, _resolution, _resolution, GL_DEPTH_BUFFER_BIT,
                                  GL_NEAREST);
            }
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
            Draw(_framebuffer, matrix, _moving, false);
        }
    }

    // From world space to the map's texture coordinates and depth, each in [0, 1].
    glm::mat4 toTexture(0.5f);
    toTexture[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    static const int shadowMatrix = Shader::PropertyToID("_ShadowMatrix");
    static const int params = Shader::PropertyToID("_ShadowParams");
    Shader::SetGlobalMatrix(shadowMatrix, render::FromGlm(toTexture * lightViewProjection));
    Shader::SetGlobalVector(params, {light->ShadowStrength(), 1.0f / static_cast<float>(resolution),
                                     light->ShadowBias(), texel * NormalOffsetTexels});
}

void ShadowMap::Draw(unsigned framebuffer, const float (&lightViewProjection)[16],
                     const std::vector<Renderer*>& casters, bool clear) {
    static const int matrixVP = Shader::PropertyToID("_MatrixVP");
    Shader::SetGlobalMatrix(matrixVP, [&] {
        Matrix4x4 m;
        std::copy(std::begin(lightViewProjection), std::end(lightViewProjection), m.m);
        return m;
    }());
    GraphicsState::BindFramebuffer(framebuffer);
    GraphicsState::Viewport(0, 0, _resolution, _resolution);
    if (clear) {
        GraphicsState::PrepareClear();
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    GraphicsState::SetColorWrites(false);

    Shader& shader = Shader::Find("shadow-caster");
    static const ShaderValues none;
    shader.Bind(none, nullptr);
    GraphicsState::Apply(shader.State());
    GraphicsState::SetPolygonOffset(SlopeOffset, ConstantOffset);
    // Small casters go together in world space, in as few draws as the batch's buffer allows.
    DynamicBatch& batch = _batch;
    const MeshDetail detail = MeshDetail::Parallel(_texelsPerUnit, CasterToleranceTexels);
    for (const Renderer* renderer : casters) {
        const Mesh& mesh = detail.Pick(*renderer->DrawnMesh(), *renderer, 0.0f);
        const auto& subMeshes = mesh.SubMeshes();
        if (DynamicBatch::Accepts(mesh)) {
            if (!batch.HasRoom(mesh)) {
                batch.Flush(shader);
            }
            const Matrix4x4 world = renderer->GetTransform().LocalToWorldMatrix();
            for (std::size_t i = 0; i < subMeshes.size(); ++i) {
                if (CastsShadow(renderer->MaterialFor(i, mesh)) && subMeshes[i].indexCount != 0) {
                    batch.Add(renderer, mesh, world, subMeshes[i].indexStart, subMeshes[i].indexCount);
                }
            }
            continue;
        }
        const GpuMesh* gpu = GpuMeshCache::Get(mesh);
        if (gpu == nullptr) {
            continue;
        }
        GraphicsState::BindVertexArray(gpu->vertexArray);
        const glm::mat4 world = render::ToGlm(renderer->GetTransform().LocalToWorldMatrix());
        float objectToWorld[16];
        float normalMatrix[16];
        render::CopyTo(world, objectToWorld);
        render::CopyTo(world, normalMatrix);
        shader.SetObjectMatrices(objectToWorld, normalMatrix);
        // Depth alone knows no materials: casting sub-meshes that follow one another in the index buffer go in one
        // draw.
        std::uint32_t start = 0;
        std::uint32_t count = 0;
        for (std::size_t i = 0; i < subMeshes.size(); ++i) {
            if (!CastsShadow(renderer->MaterialFor(i, mesh)) || subMeshes[i].indexCount == 0) {
                continue;
            }
            if (count != 0 && start + count == subMeshes[i].indexStart) {
                count += subMeshes[i].indexCount;
                continue;
            }
            if (count != 0) {
                GraphicsState::DrawTriangles(start, count);
            }
            start = subMeshes[i].indexStart;
            count = subMeshes[i].indexCount;
        }
        if (count != 0) {
            GraphicsState::DrawTriangles(start, count);
        }
    }
    batch.Flush(shader);
    GraphicsState::SetPolygonOffset(0.0f, 0.0f);
    GraphicsState::SetColorWrites(true);
}

} // namespace engine
