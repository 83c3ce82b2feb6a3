#include "engine/render/ShadowMap.h"

#include <bit>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/geometry/Mesh.h"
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

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (_framebuffer != 0 && RenderDevice::IsCurrent(_targetGeneration)) {
        GraphicsState::Invalidate();
        glDeleteFramebuffers(1, &_framebuffer);
    }
    _framebuffer = 0;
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

void ShadowMap::Update(const Light* light, const Camera* camera, const std::vector<Renderer*>& renderers) {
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
    _casters.clear();
    Signature signature;
    signature.Add(static_cast<std::uint64_t>(resolution));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            signature.Add(lightViewProjection[column][row]);
        }
    }
    for (Renderer* renderer : renderers) {
        if (CastsShadow(*renderer) && frustum.Overlaps(renderer->GetBounds())) {
            _casters.push_back(renderer);
            signature.Add(renderer->GetTransform().PoseVersion());
            signature.Add(renderer->DrawnMesh()->Version());
        }
    }
    signature.Add(static_cast<std::uint64_t>(_casters.size()));

    if (signature.value != _signature) {
        _signature = signature.value;
        float matrix[16];
        render::CopyTo(lightViewProjection, matrix);
        Draw(matrix, _casters);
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

void ShadowMap::Draw(const float (&lightViewProjection)[16], const std::vector<Renderer*>& casters) {
    ++_renders;
    static const int matrixVP = Shader::PropertyToID("_MatrixVP");
    Shader::SetGlobalMatrix(matrixVP, [&] {
        Matrix4x4 m;
        std::copy(std::begin(lightViewProjection), std::end(lightViewProjection), m.m);
        return m;
    }());
    GraphicsState::BindFramebuffer(_framebuffer);
    GraphicsState::Viewport(0, 0, _resolution, _resolution);
    GraphicsState::PrepareClear();
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    GraphicsState::SetColorWrites(false);

    Shader& shader = Shader::Find("shadow-caster");
    static const ShaderValues none;
    shader.Bind(none, nullptr);
    GraphicsState::Apply(shader.State());
    GraphicsState::SetPolygonOffset(SlopeOffset, ConstantOffset);
    for (const Renderer* renderer : casters) {
        const Mesh& mesh = *renderer->DrawnMesh();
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
        const auto& subMeshes = mesh.SubMeshes();
        for (std::size_t i = 0; i < subMeshes.size(); ++i) {
            if (CastsShadow(renderer->MaterialFor(i, mesh))) {
                GraphicsState::DrawTriangles(subMeshes[i].indexStart, subMeshes[i].indexCount);
            }
        }
    }
    GraphicsState::SetPolygonOffset(0.0f, 0.0f);
    GraphicsState::SetColorWrites(true);
}

} // namespace engine
