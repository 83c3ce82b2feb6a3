/*
 * Keeps one interleaved GPU copy per mesh in a shared table and hands it out for drawing. A
 * request compares the mesh's version and the device generation with those stored in the entry,
 * and only a mismatch leads to an upload. Each request also stamps the entry with the frame
 * counter, which the end of a frame advances and uses in a periodic sweep. Names from an earlier
 * device generation are dropped without being deleted.
 */
#include "engine/render/GpuMeshCache.h"

#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {
namespace {

struct CacheState {
    // Lookups only: nothing drawn depends on the order of this table.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    // Shared by the uploads, so its storage is reused instead of being allocated anew for each
    // mesh.
    std::vector<float> scratch;
    std::uint64_t frame = 1;
    bool registered = false;
};

// Never destroyed: buffers must not be deleted after the context is gone at exit.
CacheState& State() {
    static CacheState& state = *new CacheState;
    return state;
}

void Free(GpuMesh& gpu) {
    if (RenderDevice::IsCurrent(gpu.generation)) {
        // Unbinding goes through the state cache, which could otherwise still hold the deleted
        // name and skip the bind if GL issued that name again.
        GraphicsState::BindVertexArray(0);
        glDeleteVertexArrays(1, &gpu.vertexArray);
        const GLuint buffers[] = {gpu.vertexBuffer, gpu.indexBuffer};
        glDeleteBuffers(2, buffers);
    }
    gpu = {};
}

void Interleave(const Mesh& mesh, std::vector<float>& out) {
    constexpr int Stride = GpuMeshCache::FloatsPerVertex;
    const std::size_t count = mesh.VertexCount();
    out.resize(count * Stride);
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uv = mesh.Uv();
    const auto& outline = mesh.OutlineNormals();
    for (std::size_t i = 0; i < count; ++i) {
        float* v = out.data() + i * Stride;
        const Vector3 p = positions[i];
        const Vector3 n = normals.empty() ? Vector3::Up() : normals[i];
        const Color c = colors.empty() ? Color::White() : colors[i];
        // Without outline normals the shading normal stands in, which itself falls back to up.
        const Vector3 o = outline.empty() ? n : outline[i];
        v[0] = p.x;
        v[1] = p.y;
        v[2] = p.z;
        v[3] = n.x;
        v[4] = n.y;
        v[5] = n.z;
        v[6] = c.r;
        v[7] = c.g;
        v[8] = c.b;
        v[9] = c.a;
        v[10] = uv.empty() ? 0.0f : uv[i].x;
        v[11] = uv.empty() ? 0.0f : uv[i].y;
        v[12] = o.x;
        v[13] = o.y;
        v[14] = o.z;
    }
}

void Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!RenderDevice::IsCurrent(gpu.generation) || gpu.vertexArray == 0) {
        gpu = {};
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        gpu.generation = RenderDevice::Generation();
        GraphicsState::BindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        constexpr GLsizei Stride = GpuMeshCache::FloatsPerVertex * sizeof(float);
        // Offsets count floats: slot 2 takes four from float 6 on, so it begins at byte 24 of a
        // 60-byte vertex.
        const struct {
            GLuint slot;
            GLint size;
            int offset;
        } attributes[] = {{0, 3, 0}, {1, 3, 3}, {2, 4, 6}, {3, 2, 10}, {4, 3, 12}};
        for (const auto& attribute : attributes) {
            glEnableVertexAttribArray(attribute.slot);
            glVertexAttribPointer(attribute.slot, attribute.size, GL_FLOAT, GL_FALSE, Stride,
                                  reinterpret_cast<const void*>(attribute.offset * sizeof(float)));
        }
    } else {
        // The index buffer binding is part of the vertex array, so binding the array restores it;
        // the GL_ARRAY_BUFFER binding is not and must be set again.
        GraphicsState::BindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    std::vector<float>& scratch = State().scratch;
    Interleave(mesh, scratch);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(),
                 GL_STATIC_DRAW);
    const auto& indices = mesh.Indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    gpu.version = mesh.Version();
}

} // namespace

const GpuMesh* GpuMeshCache::Get(const Mesh& mesh) {
    if (!RenderDevice::IsInitialized()) {
        return nullptr;
    }
    CacheState& state = State();
    if (!state.registered) {
        state.registered = true;
        RenderDevice::AddShutdownHandler(&GpuMeshCache::Clear);
    }
    // Creates an empty entry on the first request. References into the table survive a rehash, so
    // the returned pointer holds until a sweep or Clear erases the entry.
    GpuMesh& gpu = state.meshes[&mesh];
    if (gpu.version != mesh.Version() || !RenderDevice::IsCurrent(gpu.generation)) {
        Upload(mesh, gpu);
    }
    gpu.lastUsedFrame = state.frame;
    return &gpu;
}

void GpuMeshCache::EndFrame() {
    CacheState& state = State();
    ++state.frame;
    if (state.frame % UnusedFrames != 0) {
        return;
    }
    for (auto it = state.meshes.begin(); it != state.meshes.end();) {
        // Sweeps run every 600 frames: a copy last used in frame 599 goes at frame 1200, while one
        // last used in frame 600 stays until 1800.
        if (state.frame - it->second.lastUsedFrame > UnusedFrames) {
            Free(it->second);
            it = state.meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Clear() {
    for (auto& [mesh, gpu] : State().meshes) {
        Free(gpu);
    }
    State().meshes.clear();
}

std::size_t GpuMeshCache::Count() {
    return State().meshes.size();
}

} // namespace engine
