/*
 * Gathers the triangles of many meshes, already moved to world space, in CPU arrays and draws them
 * with one call. `Add` appends vertices and rebased indices; `Flush` uploads both arrays, draws
 * them with identity object matrices and empties the batch for reuse. The GL buffers are shared by
 * all batches of the same vertex layout, so they hold data only for the draw at hand. They are
 * remade when the render device changes and freed by a shutdown handler.
 */
#include "engine/render/DynamicBatch.h"

#include <span>

#include <GLES3/gl3.h>

#include "engine/render/GpuMeshCache.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Shader.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {
namespace {

// GL names along with the device generation they were made in; in another generation the names
// mean nothing and must not be used or deleted.
struct StreamBuffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint64_t generation = 0;
    bool registered = false;
};

// Never destroyed: buffers must not be deleted after the context is gone at exit. One set for whole vertices, one
// for positions alone.
StreamBuffers& Buffers(bool positionsOnly) {
    static StreamBuffers& whole = *new StreamBuffers;
    static StreamBuffers& positions = *new StreamBuffers;
    return positionsOnly ? positions : whole;
}

// The stream buffers, made on first use and again after the device was made anew; bound.
void BindBuffers(bool positionsOnly) {
    StreamBuffers& buffers = Buffers(positionsOnly);
    if (!buffers.registered) {
        buffers.registered = true;
        RenderDevice::AddShutdownHandler(&DynamicBatch::Release);
    }
    if (buffers.vertexArray == 0 || !RenderDevice::IsCurrent(buffers.generation)) {
        // Forgets the old names without deleting them, as they are either zero or from an earlier
        // device. `registered` stays true so that the handler isn't added again.
        buffers = {.registered = true};
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
        buffers.generation = RenderDevice::Generation();
        GraphicsState::BindVertexArray(buffers.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
        const GLsizei Stride = (positionsOnly ? 3 : GpuMeshCache::FloatsPerVertex) * sizeof(float);
        // Slot, number of floats and offset in floats. The offsets must match the order in which
        // `Add` writes a vertex: position, normal, colour, uv, outline normal. With positions
        // alone only the first entry is used, with a stride of 12 bytes.
        const struct {
            GLuint slot;
            GLint size;
            int offset;
        } attributes[] = {{0, 3, 0}, {1, 3, 3}, {2, 4, 6}, {3, 2, 10}, {4, 3, 12}};
        for (const auto& attribute : std::span(attributes).first(positionsOnly ? 1 : std::size(attributes))) {
            glEnableVertexAttribArray(attribute.slot);
            glVertexAttribPointer(attribute.slot, attribute.size, GL_FLOAT, GL_FALSE, Stride,
                                  reinterpret_cast<const void*>(attribute.offset * sizeof(float)));
        }
        return;
    }
    GraphicsState::BindVertexArray(buffers.vertexArray);
    // The index buffer needs no binding here, because the vertex array remembers it; the array
    // buffer binding isn't part of that state and `Flush` uploads through it.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
}

} // namespace

std::size_t DynamicBatch::MeshVertices(const Mesh& mesh) {
    return mesh.VertexCount();
}

void DynamicBatch::Add(const Renderer* owner, const Mesh& mesh, const Matrix4x4& world, std::uint32_t indexStart,
                       std::uint32_t indexCount) {
    // Successive calls for the same owner and unchanged mesh, such as for several index ranges,
    // share one copy of the vertices. The matrix isn't compared, so such calls must pass the same
    // `world`.
    if (owner != _lastOwner || &mesh != _lastMesh || mesh.Version() != _lastVersion || Empty()) {
        constexpr int Stride = GpuMeshCache::FloatsPerVertex;
        const glm::mat4 toWorld = render::ToGlm(world);
        // What the shaders do with the normal matrix: the inverse transpose, normalised there.
        const glm::mat3 toWorldNormal = glm::mat3(glm::transpose(glm::inverse(toWorld)));
        const std::size_t count = mesh.VertexCount();
        const auto& positions = mesh.Positions();
        if (_positionsOnly) {
            // Writes three floats per vertex; the full-vertex code below then adds nothing.
            const std::size_t first = _vertices.size();
            _vertices.resize(first + count * 3);
            for (std::size_t i = 0; i < count; ++i) {
                const glm::vec3 p = glm::vec3(toWorld * glm::vec4(render::ToGlm(positions[i]), 1.0f));
                float* v = _vertices.data() + first + i * 3;
                v[0] = p.x;
                v[1] = p.y;
                v[2] = p.z;
            }
        }
        const auto& normals = mesh.Normals();
        const auto& colors = mesh.Colors();
        const auto& uv = mesh.Uv();
        const auto& outline = mesh.OutlineNormals();
        const std::size_t first = _vertices.size();
        _vertices.resize(first + (_positionsOnly ? 0 : count * Stride));
        for (std::size_t i = 0; i < (_positionsOnly ? 0 : count); ++i) {
            float* v = _vertices.data() + first + i * Stride;
            const glm::vec3 p = glm::vec3(toWorld * glm::vec4(render::ToGlm(positions[i]), 1.0f));
            // Missing streams get defaults: an upward normal, the normal as outline normal, white
            // and a zero uv. A stream that isn't empty must have an entry for each vertex.
            const glm::vec3 n = normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : render::ToGlm(normals[i]);
            const glm::vec3 o = outline.empty() ? n : render::ToGlm(outline[i]);
            const glm::vec3 wn = toWorldNormal * n;
            const glm::vec3 wo = toWorldNormal * o;
            const Color c = colors.empty() ? Color::White() : colors[i];
            v[0] = p.x;
            v[1] = p.y;
            v[2] = p.z;
            v[3] = wn.x;
            v[4] = wn.y;
            v[5] = wn.z;
            v[6] = c.r;
            v[7] = c.g;
            v[8] = c.b;
            v[9] = c.a;
            v[10] = uv.empty() ? 0.0f : uv[i].x;
            v[11] = uv.empty() ? 0.0f : uv[i].y;
            v[12] = wo.x;
            v[13] = wo.y;
            v[14] = wo.z;
        }
        // Taken before the count grows, so it is the index of this mesh's first vertex. After a
        // mesh of 4 vertices the base is 4, and the next mesh's indices 0, 1, 2 become 4, 5, 6.
        _lastBase = static_cast<std::uint32_t>(_vertexCount);
        _vertexCount += count;
        _lastOwner = owner;
        _lastMesh = &mesh;
        _lastVersion = mesh.Version();
    }
    const auto& indices = mesh.Indices();
    // The range is cut at the end of the mesh's indices: start 30 and count 12 of 36 indices add
    // 6. Adding as `size_t` keeps a large count from wrapping in 32 bits, and a start past the end
    // adds nothing.
    const std::size_t end = std::min<std::size_t>(indices.size(), std::size_t{indexStart} + indexCount);
    for (std::size_t i = indexStart; i < end; ++i) {
        _indices.push_back(_lastBase + indices[i]);
    }
}

void DynamicBatch::Flush(Shader& shader) {
    if (Empty()) {
        return;
    }
    BindBuffers(_positionsOnly);
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        // Each upload replaces the whole store, so nothing of the previous batch remains and the
        // driver needn't wait for draws still reading the old data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                     _indices.data(), GL_STREAM_DRAW);
    }
    // The vertices are in world space already; an object matrix left over from another draw would
    // move them a second time.
    static constexpr float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    shader.SetObjectMatrices(Identity, Identity);
    GraphicsState::DrawTriangles(0, static_cast<std::uint32_t>(_indices.size()));
    // Clearing keeps the vectors' capacity for the next batch.
    _vertices.clear();
    _indices.clear();
    _vertexCount = 0;
    _lastOwner = nullptr;
    // With no last mesh the next `Add` can't match and writes its vertices anew, rather than
    // pointing at ones just cleared.
    _lastMesh = nullptr;
}

// Frees both sets, whichever of them registered it. Running twice does no harm, since the first
// run leaves the names at zero.
void DynamicBatch::Release() {
    for (const bool positionsOnly : {false, true}) {
        StreamBuffers& buffers = Buffers(positionsOnly);
        // Names from an earlier device are only forgotten: in the present one the same numbers
        // could belong to other objects.
        if (buffers.vertexArray != 0 && RenderDevice::IsCurrent(buffers.generation)) {
            GraphicsState::BindVertexArray(0);
            glDeleteVertexArrays(1, &buffers.vertexArray);
            const GLuint names[] = {buffers.vertexBuffer, buffers.indexBuffer};
            glDeleteBuffers(2, names);
        }
        // Zeroed names make `BindBuffers` create new ones on the next flush, while the kept flag
        // stops a second registration.
        buffers = {.registered = buffers.registered};
    }
}

} // namespace engine
