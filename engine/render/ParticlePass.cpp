/*
 * Draws particle systems as textured quads that face the viewer. For a camera, it places the
 * particles of each visible system in the world, sorts systems and particles back to front, writes
 * four vertices per particle and draws neighbouring systems of one material together. DrawFacing
 * instead draws a single system with axes from the caller, unsorted and unculled. Both paths share
 * one PassState, whose GPU buffers are made on demand, remade when the device generation changes
 * and dropped by Release.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/MathUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Shader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Attribute locations that EnsureBuffers connects to QuadVertex; the particle shaders must read
// the same numbers.
constexpr unsigned PositionSlot = 0;
constexpr unsigned ColorSlot = 2;
constexpr unsigned UvSlot = 3;
constexpr int CornersPerQuad = 4;
constexpr int IndicesPerQuad = 6;
// A quad turned by any angle stays within this many sizes of its centre (half its diagonal).
constexpr float TurnedQuadReach = 0.7072f;
// AppendQuad writes corners already in world space, so the object matrices have nothing left to
// do.
constexpr float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Uploaded as raw bytes, nine floats to a vertex. A change to the fields needs a matching change
// to the attribute calls in EnsureBuffers.
struct QuadVertex {
    float position[3];
    float color[4]; // linear light, as the world's shaders take vertex colours
    float uv[2];
};

/// A live particle placed for one camera: where it is in the world and how far along the view.
struct PlacedParticle {
    Vector3 world;
    float depth;
    std::uint32_t index; // in the system's list: the tie-breaker that keeps the order the same in every run
};

/// One system in a camera's pass: its particles are `placed[first, first + count)`.
struct SystemDraw {
    const ParticleSystem* system;
    const Material* material;
    float distance;
    std::uint32_t order; // in the enabled list: the last tie-breaker
    std::uint32_t first;
    std::uint32_t count;
};

struct NamedMaterial {
    std::string name;
    std::shared_ptr<Material> material;
};

// The vectors are working space kept between calls so that their memory is reused. Each draw
// clears or refills the ones it reads.
struct PassState {
    unsigned vertexArray = 0;
    unsigned buffers[2] = {0, 0};
    std::uint64_t generation = 0;
    std::size_t indexCapacity = 0;  // quads whose indices are uploaded
    std::size_t vertexCapacity = 0; // bytes the vertex buffer holds
    std::vector<QuadVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ParticleSystem*> systems;
    std::vector<SystemDraw> draws;
    std::vector<PlacedParticle> placed;
    std::vector<NamedMaterial> materials; // every name asked for, bad ones standing for their fallback
};

// Never destroyed: GPU objects must not be deleted after the context is gone at exit.
PassState& State() {
    static PassState& state = *new PassState;
    return state;
}

// Makes the vertex array and buffers on first use, and again after the context was replaced, when
// the old names mean nothing.
void EnsureBuffers(PassState& pass) {
    if (pass.vertexArray != 0 && RenderDevice::IsCurrent(pass.generation)) {
        return;
    }
    pass.generation = RenderDevice::Generation();
    // The new buffers have no storage yet, so the capacities go back to zero to make Upload
    // allocate.
    pass.indexCapacity = 0;
    pass.vertexCapacity = 0;
    glGenVertexArrays(1, &pass.vertexArray);
    glGenBuffers(2, pass.buffers);
    GraphicsState::BindVertexArray(pass.vertexArray);
    // Each attribute pointer remembers the array buffer bound at the time of the call, so this
    // bind must come first. Later reallocation keeps the same buffer name, and the pointers stay
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, pass.buffers[0]);
    // The element buffer binding is stored in the vertex array, which is why Upload can fill it
    // without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.buffers[1]);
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

// Sends the quads in `pass.vertices` and indices for at least as many; the vertex array must be bound. Both
// buffers grow by doubling, so that a system filling up does not reallocate them frame after frame.
void Upload(PassState& pass) {
    const std::size_t quadCount = pass.vertices.size() / CornersPerQuad;
    if (quadCount > pass.indexCapacity) {
        // With room for 100 quads, a request for 120 makes room for 200, and one for 500 makes
        // room for exactly 500.
        const std::size_t capacity = std::max(quadCount, pass.indexCapacity * 2);
        pass.indices.resize(capacity * IndicesPerQuad);
        for (std::size_t q = 0; q < capacity; ++q) {
            const auto base = static_cast<std::uint32_t>(q * CornersPerQuad);
            // Two triangles share the diagonal from corner 0 to corner 2. For q = 1 the indices
            // are 4, 5, 6, 6, 7, 4.
            const std::uint32_t pattern[IndicesPerQuad] = {base, base + 1, base + 2, base + 2, base + 3, base};
            std::copy(std::begin(pattern), std::end(pattern), pass.indices.begin() + q * IndicesPerQuad);
        }
        // The pattern depends only on the quad's number, so indices once uploaded serve any
        // smaller count and are sent again only to grow.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.indices.size() * sizeof(std::uint32_t)),
                     pass.indices.data(), GL_STATIC_DRAW);
        pass.indexCapacity = capacity;
    }
    glBindBuffer(GL_ARRAY_BUFFER, pass.buffers[0]);
    const std::size_t bytes = pass.vertices.size() * sizeof(QuadVertex);
    if (bytes > pass.vertexCapacity) {
        pass.vertexCapacity = std::max(bytes, pass.vertexCapacity * 2);
        // Null data only reserves the room; the call below fills the part in use.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), pass.vertices.data());
}

// A bad name is reported once and then draws with the fallback, rather than failing every frame.
const Material* MaterialOf(const ParticleSystem& system, std::string_view fallback) {
    // A system that names no material uses the caller's fallback.
    const std::string_view name = system.Material().empty() ? fallback : std::string_view(system.Material());
    std::vector<NamedMaterial>& materials = State().materials;
    for (const NamedMaterial& entry : materials) {
        if (entry.name == name) {
            return entry.material.get();
        }
    }
    std::shared_ptr<Material> material;
    try {
        material = Material::Load(name);
    } catch (const std::exception& error) {
        Log::Error("Particles '{}': {}", system.GetSceneObject().Path(), error.what());
        // If the fallback can't be loaded either, its error goes on to the caller and nothing is
        // remembered.
        material = Material::Load(fallback);
    }
    // Stored under the name asked for even when the fallback was loaded, so the search above finds
    // it next time and the error is not logged again.
    materials.push_back({std::string(name), material});
    return material.get();
}

// Turns the view's axes by the particle's rotation, then steps half a size along them to each
// corner. At 90 degrees the turned right is the old up and the turned up is the old left, so the
// quad turns from right towards up.
void AppendQuad(const Particle& particle, const Vector3& center, const Vector3& right, const Vector3& up,
                std::vector<QuadVertex>& vertices) {
    // Listed in the same order as corners, so (-1, -1) takes UV (0, 0) and (1, 1) takes (1, 1).
    constexpr float uvs[CornersPerQuad][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr float corners[CornersPerQuad][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float angle = particle.rotation * Deg2Rad;
    const float half = particle.size * 0.5f;
    const Vector3 turnedRight = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vector3 turnedUp = (up * std::cos(angle) - right * std::sin(angle)) * half;
    const Color color = particle.color.ToLinear();
    for (int c = 0; c < CornersPerQuad; ++c) {
        const Vector3 at = center + turnedRight * corners[c][0] + turnedUp * corners[c][1];
        vertices.push_back({{at.x, at.y, at.z}, {color.r, color.g, color.b, color.a}, {uvs[c][0], uvs[c][1]}});
    }
}

// Binds the material's values with no property block over them, then applies the shader's render
// state.
void BindMaterial(const Material& material) {
    Shader& shader = material.GetShader();
    shader.Bind(material.Values(), nullptr);
    GraphicsState::Apply(shader.State());
    shader.SetObjectMatrices(Identity, Identity);
}

// Systems anywhere under a Canvas are left out of the camera's pass, as are empty ones and those
// on layers the camera does not show.
bool IsDrawnInWorld(const ParticleSystem& system, std::uint32_t cullingMask) {
    return system.ParticleCount() > 0 && (cullingMask & Layers::Bit(system.GetSceneObject().Layer())) != 0 &&
           system.GetComponentInParent<Canvas>() == nullptr;
}

// Places `system`'s particles for the camera at the end of `pass.placed`; false (placing none) when none of them
// reaches the view.
bool PlaceParticles(const ParticleSystem& system, const Vector3& eye, const Vector3& forward,
                    const render::Frustum& frustum, PassState& pass, float& distance) {
    // Marks where this system's particles begin, so they can be taken off again if it turns out
    // not to be seen.
    const std::size_t first = pass.placed.size();
    const auto particles = system.Particles();
    Bounds bounds;
    for (std::uint32_t i = 0; i < particles.size(); ++i) {
        const Vector3 world = system.ToWorld(particles[i].position);
        // A size of 2 reaches 1.4144 in every direction, enough for any rotation. abs keeps the
        // box valid for a negative size, and doubling gives Bounds the full width it takes.
        const float reach = std::abs(particles[i].size) * TurnedQuadReach;
        const Bounds quad(world, Vector3(reach, reach, reach) * 2.0f);
        if (i == 0) {
            bounds = quad;
        } else {
            bounds.Encapsulate(quad);
        }
        pass.placed.push_back({world, Vector3::Dot(world - eye, forward), i});
    }
    const Vector3 center = bounds.Center();
    // A NaN distance would break the strict ordering that std::sort requires, so a system whose
    // centre is not finite is dropped whole.
    const bool finite = std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z);
    if (!finite || !frustum.Overlaps(bounds)) {
        pass.placed.resize(first);
        return false;
    }
    // Depth along the view direction, not straight-line distance, so systems are ordered by the
    // same measure as their particles.
    distance = Vector3::Dot(center - eye, forward);
    return true;
}

// Fills draws and placed for one camera, each draw owning one unbroken range of placed.
void CollectDraws(const Camera& camera, PassState& pass) {
    pass.draws.clear();
    pass.placed.clear();
    const glm::mat4 viewProjection =
        render::ToGlm(camera.ProjectionMatrix()) * render::ToGlm(camera.WorldToCameraMatrix());
    const render::Frustum frustum(viewProjection);
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    ParticleSystem::CollectEnabled(pass.systems);
    // The position in the enabled list is kept as order, counting skipped systems too, to settle
    // equal distances.
    for (std::uint32_t order = 0; order < pass.systems.size(); ++order) {
        const ParticleSystem& system = *pass.systems[order];
        if (!IsDrawnInWorld(system, camera.CullingMask())) {
            continue;
        }
        const auto first = static_cast<std::uint32_t>(pass.placed.size());
        float distance = 0.0f;
        if (PlaceParticles(system, eye, forward, frustum, pass, distance)) {
            const auto count = static_cast<std::uint32_t>(pass.placed.size()) - first;
            pass.draws.push_back(
                {&system, MaterialOf(system, ParticlePass::DefaultMaterial), distance, order, first, count});
        }
    }
}

// Whole systems are sorted by their centres and particles only within their own system, so two
// overlapping systems do not interleave. std::sort does not keep equal elements in order, hence
// the tie-breakers.
void SortBackToFront(PassState& pass) {
    std::sort(pass.draws.begin(), pass.draws.end(), [](const SystemDraw& a, const SystemDraw& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    for (const SystemDraw& draw : pass.draws) {
        // Each sort stays inside the system's own range, so first and count still hold after draws
        // has been reordered.
        const auto begin = pass.placed.begin() + draw.first;
        std::sort(begin, begin + draw.count, [](const PlacedParticle& a, const PlacedParticle& b) {
            return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
        });
    }
}

// Writes quads in the sorted order of draws, not in the order of placed. DrawRuns relies on this
// when it counts quads from zero.
void FillVertices(const Vector3& right, const Vector3& up, PassState& pass) {
    pass.vertices.clear();
    for (const SystemDraw& draw : pass.draws) {
        const auto particles = draw.system->Particles();
        for (std::uint32_t i = draw.first; i < draw.first + draw.count; ++i) {
            const PlacedParticle& placed = pass.placed[i];
            AppendQuad(particles[placed.index], placed.world, right, up, pass.vertices);
        }
    }
}

// One draw for each run of neighbouring systems that share a material.
void DrawRuns(const PassState& pass) {
    // Counts of 10 and 5 with one material, then 8 with another, give two draws: 90 indices from
    // 0, then 48 from 90.
    std::uint32_t firstQuad = 0;
    std::size_t run = 0;
    while (run < pass.draws.size()) {
        const Material* material = pass.draws[run].material;
        std::uint32_t quads = 0;
        // Only neighbours are joined, since gathering equal materials from further away would
        // upset the back-to-front order.
        while (run < pass.draws.size() && pass.draws[run].material == material) {
            quads += pass.draws[run].count;
            ++run;
        }
        BindMaterial(*material);
        GraphicsState::DrawTriangles(firstQuad * IndicesPerQuad, quads * IndicesPerQuad);
        firstQuad += quads;
    }
}

} // namespace

// The order matters: sorting must come before the vertices are written, and the buffers must exist
// and the vertex array be bound before Upload.
void ParticlePass::DrawForCamera(const Camera& camera) {
    PassState& pass = State();
    CollectDraws(camera, pass);
    if (pass.draws.empty()) {
        return;
    }
    SortBackToFront(pass);
    // All quads use the camera's own axes, so they lie parallel to the view plane rather than each
    // turning towards the eye.
    FillVertices(camera.GetTransform().Right(), camera.GetTransform().Up(), pass);
    EnsureBuffers(pass);
    GraphicsState::BindVertexArray(pass.vertexArray);
    Upload(pass);
    DrawRuns(pass);
}

// Particles are drawn in list order with no depth sorting, and the caller decides whether the
// system is in view and which way it faces.
void ParticlePass::DrawFacing(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                              std::string_view fallbackMaterial) {
    if (system.ParticleCount() == 0) {
        return;
    }
    PassState& pass = State();
    pass.vertices.clear();
    for (const Particle& particle : system.Particles()) {
        AppendQuad(particle, system.ToWorld(particle.position), right, up, pass.vertices);
    }
    EnsureBuffers(pass);
    BindMaterial(*MaterialOf(system, fallbackMaterial));
    // Bound again even though EnsureBuffers may have done so, because that returns early when the
    // buffers already exist.
    GraphicsState::BindVertexArray(pass.vertexArray);
    Upload(pass);
    GraphicsState::DrawTriangles(0, static_cast<std::uint32_t>(system.ParticleCount() * IndicesPerQuad));
}

void ParticlePass::Release() {
    PassState& pass = State();
    // After a context change the old names may belong to other objects, so they are only
    // forgotten, not deleted.
    if (pass.vertexArray != 0 && RenderDevice::IsCurrent(pass.generation)) {
        // The cached state is dropped along with the objects, since GL can hand a deleted name out
        // again and a stale record would then seem to match it.
        GraphicsState::Invalidate();
        glDeleteVertexArrays(1, &pass.vertexArray);
        glDeleteBuffers(2, pass.buffers);
    }
    // Zero makes the next EnsureBuffers create everything anew, so drawing may go on after a
    // release. Loaded materials are kept.
    pass.vertexArray = 0;
    pass.indexCapacity = 0;
    pass.vertexCapacity = 0;
}

} // namespace engine
