/*
 * Remembers the GL bindings and render state last set through it and compares each request with
 * that record, calling GL only on a difference. The methods share one record, which starts out
 * unknown so that first settings are not skipped. Changes made by direct GL calls are not seen, so
 * Invalidate has to follow them. Indexed draws go through here as well, which is where the frame
 * statistics are counted. Those are cleared by BeginFrame and published by EndFrame.
 */
#include "engine/render/GraphicsState.h"

#include <GLES3/gl3.h>
#if defined(NOOKWISE_SANITIZED)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr int MaxUnits = 16;

// Marks a binding that is not known. Zero cannot serve, since binding 0 is a real request that
// must reach GL after an invalidation.
constexpr unsigned Unknown = 0xFFFFFFFFu;

struct Cache {
    unsigned program = Unknown;
    unsigned vertexArray = Unknown;
    unsigned framebuffer = Unknown;
    unsigned textures[MaxUnits];
    int activeUnit = -1;
    int viewport[4] = {-1, -1, -1, -1};
    // While this is false, Apply issues all its settings whatever `state` holds.
    bool stateKnown = false;
    RenderState state;
    bool colorWrites = true;
    bool colorWritesKnown = false;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    bool offsetKnown = false;
    FrameStatistics current;
    FrameStatistics last;

    Cache() {
        for (unsigned& texture : textures) {
            texture = Unknown;
        }
    }
};

Cache& GetCache() {
    static Cache cache;
    return cache;
}

void ApplyCull(RenderState::Cull cull) {
    if (cull == RenderState::Cull::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == RenderState::Cull::Back ? GL_BACK : GL_FRONT);
}

void ApplyBlend(RenderState::Blend blend) {
    switch (blend) {
    case RenderState::Blend::Off:
        glDisable(GL_BLEND);
        return;
    case RenderState::Blend::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 leaves 0.5 +
        // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA as the source factor would leave 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case RenderState::Blend::Premultiplied:
        glEnable(GL_BLEND);
        // The source colour is taken as already multiplied by its alpha, so it is added in full.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case RenderState::Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        return;
    }
}

} // namespace

#if defined(NOOKWISE_SANITIZED)
DriverAllocationsUnchecked::DriverAllocationsUnchecked() {
    // Pairs with the enable in the destructor; LeakSanitizer counts these calls per thread, so
    // scopes may nest.
    __lsan_disable();
}
DriverAllocationsUnchecked::~DriverAllocationsUnchecked() {
    __lsan_enable();
}
#else
DriverAllocationsUnchecked::DriverAllocationsUnchecked() = default;
DriverAllocationsUnchecked::~DriverAllocationsUnchecked() = default;
#endif

void GraphicsState::Invalidate() {
    Cache& cache = GetCache();
    // The counters outlive the reset, so an invalidation in mid-frame loses no draws from the
    // statistics.
    const FrameStatistics current = cache.current;
    const FrameStatistics last = cache.last;
    cache = Cache();
    cache.current = current;
    cache.last = last;
    // The shaders are written for counter-clockwise fronts in a left-handed world seen through a projection that
    // keeps handedness, so fronts stay counter-clockwise on screen.
    glFrontFace(GL_CCW);
    // Equal depth passes, so a surface drawn again at the same depth still shows. Depth function
    // and front face are not part of the record, so Apply does not restore them.
    glDepthFunc(GL_LEQUAL);
}

void GraphicsState::UseProgram(unsigned program) {
    Cache& cache = GetCache();
    if (cache.program != program) {
        cache.program = program;
        glUseProgram(program);
    }
}

unsigned GraphicsState::CurrentProgram() {
    const unsigned program = GetCache().program;
    // An unknown binding is reported as 0, the same as no program.
    return program == Unknown ? 0 : program;
}

void GraphicsState::BindVertexArray(unsigned vertexArray) {
    Cache& cache = GetCache();
    if (cache.vertexArray != vertexArray) {
        cache.vertexArray = vertexArray;
        glBindVertexArray(vertexArray);
    }
}

void GraphicsState::BindTexture(int unit, unsigned texture) {
    Cache& cache = GetCache();
    // Units 0 to 15 are accepted and others ignored. When the texture is already bound, the active
    // unit is left alone too.
    if (unit < 0 || unit >= MaxUnits || cache.textures[unit] == texture) {
        return;
    }
    if (cache.activeUnit != unit) {
        cache.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + static_cast<unsigned>(unit));
    }
    cache.textures[unit] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GraphicsState::BindFramebuffer(unsigned framebuffer) {
    Cache& cache = GetCache();
    if (cache.framebuffer != framebuffer) {
        cache.framebuffer = framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void GraphicsState::Viewport(int x, int y, int width, int height) {
    Cache& cache = GetCache();
    if (cache.viewport[0] != x || cache.viewport[1] != y || cache.viewport[2] != width || cache.viewport[3] != height) {
        cache.viewport[0] = x;
        cache.viewport[1] = y;
        cache.viewport[2] = width;
        cache.viewport[3] = height;
        glViewport(x, y, width, height);
    }
}

void GraphicsState::Apply(const RenderState& state) {
    Cache& cache = GetCache();
    const bool known = cache.stateKnown;
    if (!known || cache.state.cull != state.cull) {
        ApplyCull(state.cull);
    }
    if (!known || cache.state.blend != state.blend) {
        ApplyBlend(state.blend);
    }
    if (!known || cache.state.depthWrite != state.depthWrite) {
        glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    }
    if (!known || cache.state.depthTest != state.depthTest) {
        if (state.depthTest) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    cache.state = state;
    cache.stateKnown = true;
}

void GraphicsState::PrepareClear() {
    Cache& cache = GetCache();
    // Clears obey the depth mask, so it must be on first. `stateKnown` stays as it was: if false,
    // the next Apply still issues everything.
    if (!cache.stateKnown || !cache.state.depthWrite) {
        glDepthMask(GL_TRUE);
        cache.state.depthWrite = true;
    }
    SetColorWrites(true);
}

void GraphicsState::SetColorWrites(bool enabled) {
    Cache& cache = GetCache();
    if (!cache.colorWritesKnown || cache.colorWrites != enabled) {
        const GLboolean flag = enabled ? GL_TRUE : GL_FALSE;
        glColorMask(flag, flag, flag, flag);
        cache.colorWrites = enabled;
        cache.colorWritesKnown = true;
    }
}

void GraphicsState::SetPolygonOffset(float factor, float units) {
    Cache& cache = GetCache();
    if (cache.offsetKnown && cache.offsetFactor == factor && cache.offsetUnits == units) {
        return;
    }
    if (factor == 0.0f && units == 0.0f) {
        glDisable(GL_POLYGON_OFFSET_FILL);
    } else {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(factor, units);
    }
    cache.offsetFactor = factor;
    cache.offsetUnits = units;
    cache.offsetKnown = true;
}

void GraphicsState::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
    // With an index buffer bound, GL takes the pointer as a byte offset into it: first index 300
    // becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
    Cache& cache = GetCache();
    ++cache.current.drawCalls;
    // 36 indices count as 12 triangles.
    cache.current.triangles += static_cast<int>(indexCount / 3);
}

void GraphicsState::BeginFrame() {
    // EndFrame copies the counts without clearing them, so CurrentFrame keeps them until this
    // point.
    GetCache().current = {};
}

void GraphicsState::EndFrame() {
    Cache& cache = GetCache();
    cache.last = cache.current;
}

FrameStatistics GraphicsState::LastFrame() {
    return GetCache().last;
}

FrameStatistics GraphicsState::CurrentFrame() {
    return GetCache().current;
}

} // namespace engine
