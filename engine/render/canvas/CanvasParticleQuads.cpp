#include "engine/render/canvas/CanvasParticleQuads.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/math/MathUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr const char* DefaultParticleMaterial = "sprite";
constexpr unsigned PositionSlot = 0;
constexpr unsigned ColorSlot = 2;
constexpr unsigned UvSlot = 3;
constexpr int CornersPerQuad = 4;
constexpr int IndicesPerQuad = 6;

struct QuadVertex {
    float position[3];
    float color[4]; // linear light, as the world's shaders take vertex colours
    float uv[2];
};

struct QuadBuffers {
    unsigned vertexArray = 0;
    unsigned buffers[2] = {0, 0};
    std::uint64_t generation = 0;
    std::size_t indexCapacity = 0; // quads whose indices are uploaded
    std::vector<QuadVertex> vertices;
    std::vector<std::uint32_t> indices;
};

QuadBuffers& Buffers() {
    static QuadBuffers& buffers = *new QuadBuffers;
    return buffers;
}

void EnsureBuffers(QuadBuffers& quads) {
    if (quads.vertexArray != 0 && RenderDevice::IsCurrent(quads.generation)) {
        return;
    }
    quads.generation = RenderDevice::Generation();
    quads.indexCapacity = 0;
    glGenVertexArrays(1, &quads.vertexArray);
    glGenBuffers(2, quads.buffers);
    GraphicsState::BindVertexArray(quads.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, quads.buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quads.buffers[1]);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(ColorSlot);
    glVertexAttribPointer(ColorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(UvSlot);
    glVertexAttribPointer(UvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
}

void UploadIndices(QuadBuffers& quads, std::size_t quadCount) {
    if (quadCount <= quads.indexCapacity) {
        return;
    }
    quads.indices.resize(quadCount * IndicesPerQuad);
    for (std::size_t q = 0; q < quadCount; ++q) {
        const auto base = static_cast<std::uint32_t>(q * CornersPerQuad);
        const std::uint32_t pattern[IndicesPerQuad] = {base, base + 1, base + 2, base + 2, base + 3, base};
        for (int i = 0; i < IndicesPerQuad; ++i) {
            quads.indices[q * IndicesPerQuad + static_cast<std::size_t>(i)] = pattern[i];
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.indices.size() * sizeof(std::uint32_t)),
                 quads.indices.data(), GL_STATIC_DRAW);
    quads.indexCapacity = quadCount;
}

void FillQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up, QuadBuffers& quads) {
    const auto particles = system.Particles();
    quads.vertices.resize(particles.size() * CornersPerQuad);
    constexpr float uvs[CornersPerQuad][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr float corners[CornersPerQuad][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (std::size_t p = 0; p < particles.size(); ++p) {
        const Particle& particle = particles[p];
        const float angle = particle.rotation * Deg2Rad;
        const float half = particle.size * 0.5f;
        const Vector3 turnedRight = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vector3 turnedUp = (up * std::cos(angle) - right * std::sin(angle)) * half;
        const Vector3 center = system.ToWorld(particle.position);
        const Color color = particle.color.ToLinear();
        for (int c = 0; c < CornersPerQuad; ++c) {
            const Vector3 at = center + turnedRight * corners[c][0] + turnedUp * corners[c][1];
            quads.vertices[p * CornersPerQuad + static_cast<std::size_t>(c)] = {
                {at.x, at.y, at.z}, {color.r, color.g, color.b, color.a}, {uvs[c][0], uvs[c][1]}};
        }
    }
}

const Material* MaterialOf(const ParticleSystem& system) {
    const std::string_view name =
        system.Material().empty() ? std::string_view(DefaultParticleMaterial) : std::string_view(system.Material());
    try {
        return Material::Load(name).get();
    } catch (const std::exception& error) {
        Log::Error("Particles '{}' inside a canvas: {}", system.GetSceneObject().Path(), error.what());
        return Material::Load(DefaultParticleMaterial).get();
    }
}

} // namespace

void CanvasParticleQuads::Draw(const ParticleSystem& system, const Vector3& right, const Vector3& up) {
    if (system.ParticleCount() == 0) {
        return;
    }
    QuadBuffers& quads = Buffers();
    EnsureBuffers(quads);
    const Material* material = MaterialOf(system);
    Shader& shader = material->GetShader();
    shader.Bind(material->Values(), nullptr);
    GraphicsState::Apply(shader.State());
    constexpr float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    shader.SetObjectMatrices(identity, identity);
    FillQuads(system, right, up, quads);
    GraphicsState::BindVertexArray(quads.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, quads.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.vertices.size() * sizeof(QuadVertex)),
                 quads.vertices.data(), GL_STREAM_DRAW);
    const auto count = static_cast<std::size_t>(system.ParticleCount());
    UploadIndices(quads, count);
    GraphicsState::DrawTriangles(0, static_cast<std::uint32_t>(count * IndicesPerQuad));
}

void CanvasParticleQuads::Release() {
    QuadBuffers& quads = Buffers();
    if (quads.vertexArray != 0 && RenderDevice::IsCurrent(quads.generation)) {
        GraphicsState::Invalidate();
        glDeleteVertexArrays(1, &quads.vertexArray);
        glDeleteBuffers(2, quads.buffers);
    }
    quads.vertexArray = 0;
    quads.indexCapacity = 0;
}

} // namespace engine
